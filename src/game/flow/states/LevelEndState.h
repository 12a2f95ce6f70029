#pragma once

#include "game/flow/states/MainState.h"

namespace cf {

// A state of the level-end chain: it carries one flag handed on by the state before it, given
// through SetData between GetState and StartState. TState is the concrete state itself, which
// names the flag (IsLevelCompleted, IsLevelFailed).
template <class TState>
class LevelEndState : public MainState {
public:
    // Stores the flag; returns the state itself, to be started.
    TState& SetData(bool flag) {
        _flag = flag;
        return static_cast<TState&>(*this);
    }

protected:
    bool Flag() const { return _flag; }

private:
    bool _flag = false;
};

}  // namespace cf
