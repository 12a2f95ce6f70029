#pragma once

#include <memory>
#include <vector>

#include "framework/state/IState.h"

namespace cf {

// Holds the current state and performs transitions. The new state is recorded before it is
// entered, so a state may start the next transition from inside its own EnterState(): the
// nested transition exits it and enters the following one, and the outer call then has
// nothing left to do.
//
// Lifetime: exited states are not destroyed inside the transition, because the code that asked
// for it (a state's EnterState or one of its callbacks) is usually still running on that very
// state. They are kept, inert (their subscriptions are already disposed), until the owner
// calls ReleaseExitedStates() at a point where no state code runs, such as once per frame.
class BaseStateMachine {
public:
    BaseStateMachine() = default;
    BaseStateMachine(const BaseStateMachine&) = delete;
    BaseStateMachine& operator=(const BaseStateMachine&) = delete;
    virtual ~BaseStateMachine();

    IState* CurrentState() const { return currentState.get(); }

    // Drops the states exited so far. Call only where no state code is on the stack.
    void ReleaseExitedStates() { _exitedStates.clear(); }

protected:
    // Exits the current state (if any), records the new one (which may be empty), enters it.
    void ChangeState(std::unique_ptr<IState> state);

    std::unique_ptr<IState> currentState;

private:
    std::vector<std::unique_ptr<IState>> _exitedStates;
};

}  // namespace cf
