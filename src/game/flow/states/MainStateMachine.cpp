#include "game/flow/states/MainStateMachine.h"

#include "engine/core/Log.h"
#include "engine/loop/UpdateList.h"
#include "game/flow/states/GameContext.h"
#include "game/flow/states/InitState.h"
#include "game/flow/states/MainState.h"

namespace cf {

MainStateMachine::MainStateMachine(GameContext& context, StateListener onStateEntered) : _context(context) {
    if (onStateEntered) _stateEntered.Subscribe(std::move(onStateEntered)).AddTo(_lifetime);
    // Exited states stay until no state code is running; a per-frame callback is such a place.
    _context.Updates.Add([this](const Time&) { ReleaseExitedStates(); }).AddTo(_lifetime);

    const auto missing = _context.Canvas.Missing();
    if (!missing.empty()) {
        std::string names;
        for (std::string_view name : missing) names += (names.empty() ? "" : ", ") + std::string(name);
        Log::Error("MainStateMachine: the canvas lacks " + names + "; the game does not start");
        return;
    }
    ToNext<InitState>();
}

MainStateMachine::~MainStateMachine() {
    // Leave the state while the machine is whole: its exit disposes what it subscribed to.
    ChangeState(nullptr);
    _lifetime.End();
}

std::string MainStateMachine::CurrentStateName() const {
    const auto* state = dynamic_cast<const MainState*>(CurrentState());
    return state ? state->Name() : std::string();
}

}  // namespace cf
