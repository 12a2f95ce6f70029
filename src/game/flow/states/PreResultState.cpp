/*
 * Splits the level end by its flag: a loss goes straight to RestartState, a win celebrates and
 * then offers a skin. Both the delayed call and the window callback carry only the machine, and
 * each path of a win ends in LevelEndIntersitialState.
 */
#include "game/flow/states/PreResultState.h"

#include "engine/tween/TweenRunner.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/economy/SkinWindowUI.h"
#include "game/flow/states/LevelEndIntersitialState.h"
#include "game/flow/states/RestartState.h"
#include "game/frontend/hud/ConfettiVFX.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"

namespace cf {

void PreResultState::OnEnter() {
    MainStateMachine& machine = Machine();
    if (!IsLevelCompleted()) {
        // Here true means failed: RestartState reads the flag as IsLevelFailed, the reverse of its
        // meaning in this state.
        StartWithData<RestartState>(machine, true);
        return;
    }
    GameContext& context = Context();
    context.Confetti.Show();
    if (Level* level = context.LevelBuilder.CurrentLevel()) level->PlayersDance();
    // The unscaled clock keeps the delay in real time whatever the game's time scale is; the link
    // drops the call if the machine ends first.
    context.Tweens.DelayedCall(CELEBRATION_SECONDS, [&machine] { OfferRewardSkin(machine); }, Clock::Unscaled)
        .SetLink(machine.GetLifetime());
}

// The skin offer of a won level; then the rate prompt.
void PreResultState::OfferRewardSkin(MainStateMachine& machine) {
    GameContext& context = machine.Context();
    const PlayerSkinData* skin = context.PlayerSkin.CurrentLevelRewardSkin();
    if (!skin) {
        StartWithData<LevelEndIntersitialState>(machine, true);
        return;
    }
    context.Canvas.SkinWindow->Show(*skin, Guard(machine, [&machine](const PlayerSkinData* taken) {
        GameContext& current = machine.Context();
        // A null skin means that the offer was declined, so nothing is bought or tracked.
        if (taken) {
            current.PlayerSkin.BuyAndActivateSkin(*taken);
            current.LevelAnalytic.TrackRewardSkin(taken->ID());
        }
        StartWithData<LevelEndIntersitialState>(machine, true);
    }));
}

}  // namespace cf
