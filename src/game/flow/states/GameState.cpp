#include "game/flow/states/GameState.h"

#include "engine/core/Log.h"
#include "engine/reactive/Operators.h"
#include "game/ads/IntersitialAdDispatcher.h"
#include "game/ads/PellAds.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/control/CellsSelector.h"
#include "game/control/TutorialUI.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/SkipUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/LevelendCoinsState.h"
#include "game/flow/states/RestartState.h"
#include "game/frontend/services/DebugInstance.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelCompleteChecker.h"

namespace cf {

void GameState::OnEnter() {
    Level* level = Context().LevelBuilder.CurrentLevel();
    if (!level) {
        Log::Error("GameState: there is no level to play");
        return;
    }
    // Listening comes first: a level decided at its first check announces inside StartCounting,
    // and the checker keeps no announcement for later listeners. An end heard while play starts
    // waits until the start work is done.
    _starting = true;
    WaitForLevelEnd(*level);
    StartPlay(*level);
    _starting = false;
    if (_heldEnd) LevelEndHandler(*_heldEnd);
}

void GameState::StartPlay(Level& level) {
    GameContext& context = Context();
    context.Ads.IntersitialDispatcher().ResumeTimer();
    context.CellsSelector.StartControll();
    // A level that counts already is resumed after the restart menu: its start work and its
    // tutorial ran on the first visit. It may have been decided behind the menu (in the very
    // frame the restart button was pressed), which nobody here heard: it is checked again.
    if (level.IsCounting()) {
        level.CompleteChecker().Recheck();
        return;
    }
    level.StartCounting();
    context.Canvas.Tutor->ShowTutor(level);
}

void GameState::WaitForLevelEnd(Level& level) {
    AddTo(First(_levelEnd).Subscribe([this](const LevelEnd& end) {
              if (_starting)
                  _heldEnd = end;
              else
                  LevelEndHandler(end);
          }),
          *this);
    RestartButtonUI& restartButton = *Context().Canvas.RestartButton;
    restartButton.Show();
    AddTo(First(restartButton.Clicked()).Subscribe([this](Unit) { _levelEnd.OnNext({false, true}); }), *this);
    AddTo(First(level.CompleteChecker().LevelCompleted()).Subscribe([this](bool isComplete) {
              _levelEnd.OnNext({isComplete, false});
          }),
          *this);
}

void GameState::LevelEndHandler(LevelEnd end) {
    if (end.IsRestart) {
        Context().LevelAnalytic.TrackRestartLevel(Context().Storage.LevelIndex.Value());
        Machine().ToNext<RestartState>();
        return;
    }
    FinishLevel(end.IsComplete);
}

void GameState::FinishLevel(bool isComplete) {
    GameContext& context = Context();
    context.Canvas.Tutor->Hide();
    context.Canvas.SkipButton->Hide();
    context.Canvas.RestartButton->Hide();
    context.CellsSelector.FinishControll();
    context.LevelEnemyCustomer.LevelFinished(isComplete);
    context.Ads.IntersitialDispatcher().PauseTimer();
    context.Debug.GameEnd();
    context.LevelAnalytic.FinishLevel(context.Storage.LevelIndex.Value(), isComplete);
    StartWithData<LevelendCoinsState>(Machine(), isComplete);
}

}  // namespace cf
