#pragma once

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "framework/state/BaseState.h"
#include "game/flow/states/GameContext.h"
#include "game/flow/states/MainStateMachine.h"

namespace cf {

// The base of every state of the game's flow: a state of MainStateMachine that reaches the
// services through the machine's context. Entering announces the state's class name on the
// machine and then runs the state's own entry work, OnEnter().
//
// Lifetime: one object per visit (see BaseState). Callbacks that outlive the visit (delayed
// calls, window callbacks) must not use the state object: they capture the machine and the
// values they need, and are guarded by the machine's lifetime (Guard).
class MainState : public BaseState<MainStateMachine> {
public:
    void EnterState() final;

    // The state's class name without its namespace ("GameState").
    std::string Name() const;

protected:
    // The state's work on entry, in its order.
    virtual void OnEnter() = 0;

    GameContext& Context() const { return StateMachine().Context(); }
    MainStateMachine& Machine() const { return StateMachine(); }

    // `action` wrapped so that it runs only while the machine lives; for callbacks handed to
    // windows, which call them when they close.
    template <class F>
    auto Guard(F action) const {
        return Guard(StateMachine(), std::move(action));
    }
    template <class F>
    static auto Guard(MainStateMachine& machine, F action) {
        return [token = machine.GetLifetime().Token(), action = std::move(action)](auto&&... args) {
            if (token.IsAlive()) action(std::forward<decltype(args)>(args)...);
        };
    }

    // Enters a fresh TState given `value` through its SetData.
    template <class TState, class Value>
    static void StartWithData(MainStateMachine& machine, Value value) {
        auto state = machine.GetState<TState>();
        state->SetData(value);
        machine.StartState(std::move(state));
    }
};

}  // namespace cf
