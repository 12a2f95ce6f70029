#include "framework/state/BaseStateMachine.h"

namespace cf {

BaseStateMachine::~BaseStateMachine() {
    // Leaving the machine leaves its state, so nothing it subscribed to outlives the machine.
    if (currentState) {
        auto last = std::move(currentState);
        last->ExitState();
    }
}

void BaseStateMachine::ChangeState(std::unique_ptr<IState> state) {
    if (currentState) {
        currentState->ExitState();
        _exitedStates.push_back(std::move(currentState));
    }
    currentState = std::move(state);
    // Entered through a local pointer: a nested transition may replace currentState meanwhile.
    if (IState* entering = currentState.get()) entering->EnterState();
}

}  // namespace cf
