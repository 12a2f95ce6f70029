#pragma once

#include <concepts>
#include <memory>

#include "framework/state/BaseState.h"
#include "framework/state/BaseStateMachine.h"

namespace cf {

// The typed machine: T is the concrete machine class itself (CRTP), so states reach it as T.
template <class T>
class BaseMainStateMachine : public BaseStateMachine {
public:
    // Creates a fresh TState, initialises it with this machine and makes it current.
    template <class TState>
        requires std::derived_from<TState, BaseState<T>> && std::default_initializable<TState>
    void ToNext() {
        ChangeState(GetState<TState>());
    }

    // Creates a fresh TState and initialises it without entering it; the caller gives it its
    // data and then calls StartState.
    template <class TState>
        requires std::derived_from<TState, BaseState<T>> && std::default_initializable<TState>
    std::unique_ptr<TState> GetState() {
        auto state = std::make_unique<TState>();
        state->Init(static_cast<T&>(*this));
        return state;
    }

    void StartState(std::unique_ptr<BaseState<T>> state) { ChangeState(std::move(state)); }

protected:
    BaseMainStateMachine() = default;
};

}  // namespace cf
