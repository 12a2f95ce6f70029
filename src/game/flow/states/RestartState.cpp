/*
 * Freezes the running level and opens the restart menu with two ways out. Both callbacks set the
 * time scale back to 1 before they enter the next state, since nothing else here undoes the
 * freeze.
 */
#include "game/flow/states/RestartState.h"

#include "engine/core/Time.h"
#include "game/ads/IntersitialAdDispatcher.h"
#include "game/ads/PellAds.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/control/CellsSelector.h"
#include "game/control/TutorialUI.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/units/LevelCustomer.h"

namespace cf {

void RestartState::OnEnter() {
    GameContext& context = Context();
    context.Clocks.SetTimeScale(0.0f);
    context.Canvas.Tutor->Hide();
    context.CellsSelector.FinishControll();
    context.Ads.IntersitialDispatcher().PauseTimer();

    MainStateMachine& machine = Machine();
    // The first argument is ignored; the factor alone carries the outcome into the analytics and
    // the rebuilt level.
    auto restart = Guard([&machine](bool, float factor) {
        GameContext& current = machine.Context();
        current.LevelAnalytic.TrackRestart(factor, current.Storage.LevelIndex.Value());
        current.Clocks.SetTimeScale(1.0f);
        // The factor must be set before LoadLevelState is entered, because entering it starts the
        // rebuild that uses the factor.
        current.LevelCustomer.SetGrowFactor(factor);
        current.Canvas.RestartButton->Hide();
        machine.ToNext<LoadLevelState>();
    });
    auto resume = Guard([&machine] {
        machine.Context().Clocks.SetTimeScale(1.0f);
        machine.ToNext<GameState>();
    });
    context.Canvas.RestartMenu->Show(IsLevelFailed(), std::move(restart), std::move(resume));
}

}  // namespace cf
