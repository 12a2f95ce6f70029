/*
 * Forwards the level's result to ResultState, directly for a loss, through a callback for a win.
 */
#include "game/flow/states/LevelEndIntersitialState.h"

#include "game/flow/states/ResultState.h"
#include "game/frontend/services/GameReview.h"

namespace cf {

void LevelEndIntersitialState::OnEnter() {
    MainStateMachine& machine = Machine();
    if (!IsLevelCompleted()) {
        StartWithData<ResultState>(machine, false);
        return;
    }
    // Only a won level gets here, hence the constant true.
    Context().GameReview.ShowRate(Guard([&machine] { StartWithData<ResultState>(machine, true); }));
}

}  // namespace cf
