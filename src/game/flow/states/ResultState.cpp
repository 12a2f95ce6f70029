/*
 * Closes a won level by showing the win screen and banking its result, or sends a lost one to
 * RestartState. The callback works through the machine's context, as the window may close after
 * this call has returned.
 */
#include "game/flow/states/ResultState.h"

#include "engine/core/Saturating.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/WinscreenUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/RestartState.h"
#include "game/map/LevelBulder.h"

namespace cf {

void ResultState::OnEnter() {
    MainStateMachine& machine = Machine();
    if (!IsLevelCompleted()) {
        // The flag changes sense here: true tells RestartState that the level failed.
        StartWithData<RestartState>(machine, true);
        return;
    }
    GameContext& context = Context();
    WinscreenData data;
    data.CurrentLevelIndex = context.Storage.LevelIndex.Value();
    data.IsComplete = true;
    data.Reward = context.LevelBuilder.CurrentLevelData().Reward;
    data.AdRewardMultiply = AD_REWARD_MULTIPLY;
    context.Canvas.Winscreen->Show(data, Guard([&machine](const WinScreenResult& result) {
        GameContext& current = machine.Context();
        if (result.AdWatched) current.LevelAnalytic.TrackWinscreenReward();
        // The amount added is the one the window returns, which may differ from the level's reward
        // passed in above.
        current.Storage.Coins.SetValue(SaturatingAdd(current.Storage.Coins.Value(), result.Reward));
        current.LevelBuilder.NextLevel();
        machine.ToNext<LoadLevelState>();
    }));
}

}  // namespace cf
