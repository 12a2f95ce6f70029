#pragma once

#include "game/flow/states/LevelEndState.h"

namespace cf {

// The end of the chain. A lost level opens the restart menu after a loss. A won level shows
// the win screen; what the player collects there is added to the coins, then the level index
// rises and the next level is loaded (in that order, so the coins are saved before the index).
class ResultState final : public LevelEndState<ResultState> {
public:
    static constexpr int AD_REWARD_MULTIPLY = 3;  // passed to the win screen, which does not read it

    bool IsLevelCompleted() const { return Flag(); }

protected:
    void OnEnter() override;
};

}  // namespace cf
