/*
 * Pays out what the offline-earnings window reports, then moves on to the main menu.
 */
#include "game/flow/states/OfflineEarningState.h"

#include "engine/core/Saturating.h"
#include "game/economy/OfflineEarningWindowUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/MainMenuState.h"
#include "game/map/LevelBulder.h"

namespace cf {

void OfflineEarningState::OnEnter() {
    GameContext& context = Context();
    MainStateMachine& machine = Machine();
    const int levelReward = context.LevelBuilder.CurrentLevelData().Reward;
    context.Canvas.OfflineEarning->Show(levelReward, Guard([&context, &machine](int reward) {
        // A report of 0 leaves the stored coins unwritten; a sum beyond the int range stops at the
        // limit instead of wrapping.
        if (reward > 0) context.Storage.Coins.SetValue(SaturatingAdd(context.Storage.Coins.Value(), reward));
        machine.ToNext<MainMenuState>();
    }));
}

}  // namespace cf
