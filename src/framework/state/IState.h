#pragma once

namespace cf {

// One screen or phase of a state machine. Entered once, exited once, then dropped.
class IState {
public:
    virtual ~IState() = default;
    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
};

}  // namespace cf
