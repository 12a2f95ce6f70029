#pragma once

#include "game/flow/states/LevelEndState.h"

namespace cf {

// The restart menu, over a level that stands still: game time is held at 0 while it is open.
// A restart (plain, or with the grow factor of a rewarded video) rebuilds the same level with
// that factor; closing the menu resumes play of the running level, which the menu allows only
// when it was opened with the restart button, not after a loss.
class RestartState final : public LevelEndState<RestartState> {
public:
    bool IsLevelFailed() const { return Flag(); }

protected:
    void OnEnter() override;
};

}  // namespace cf
