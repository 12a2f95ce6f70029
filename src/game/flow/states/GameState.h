#pragma once

#include <optional>

#include "engine/reactive/Subject.h"
#include "game/flow/states/MainState.h"

namespace cf {

class Level;

// Play. The first of the restart button and the level's completion ends it: the restart button
// opens the restart menu, a win or a loss starts the level-end chain. Whichever comes second,
// in the same frame or later, is not heard.
//
// Entered again when the restart menu is closed without restarting, it resumes the running
// level: control, the interstitial pacing and the restart button come back, but the level's
// start work (its dispatcher pass, growth timers, enemy loops, completion check, bonus schedule)
// and the tutorial are not repeated, so nothing runs twice. The level is checked for completion
// again instead, since it may have been decided while the menu was open.
class GameState final : public MainState {
public:
    // What ended play: the level's result, and whether it was the restart button instead.
    struct LevelEnd {
        bool IsComplete = false;
        bool IsRestart = false;
    };

protected:
    void OnEnter() override;

private:
    void StartPlay(Level& level);
    void WaitForLevelEnd(Level& level);
    void LevelEndHandler(LevelEnd end);
    void FinishLevel(bool isComplete);

    Subject<LevelEnd> _levelEnd;
    bool _starting = false;            // the entry work runs
    std::optional<LevelEnd> _heldEnd;  // the end heard while it ran
};

}  // namespace cf
