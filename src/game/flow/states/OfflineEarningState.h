#pragma once

#include "game/flow/states/MainState.h"

namespace cf {

// Shows the offline-earnings window with the current level's reward. The window decides
// whether anything is due (at most once per run) and reports the coins to add, 0 when none;
// then the main menu.
class OfflineEarningState final : public MainState {
protected:
    void OnEnter() override;
};

}  // namespace cf
