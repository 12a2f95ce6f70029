#pragma once

#include "game/flow/states/LevelEndState.h"

namespace cf {

// After the coins: a loss opens the restart menu at once. A win is celebrated (confetti, the
// player's units dance); a second of real time later the reward skin that this level awards,
// if any, is offered; then the rate prompt.
class PreResultState final : public LevelEndState<PreResultState> {
public:
    static constexpr float CELEBRATION_SECONDS = 1.0f;  // real seconds before the skin offer

    bool IsLevelCompleted() const { return Flag(); }

protected:
    void OnEnter() override;

private:
    // After the celebration, when this state may have been left: it holds only the machine.
    static void OfferRewardSkin(MainStateMachine& machine);
};

}  // namespace cf
