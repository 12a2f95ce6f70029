#pragma once

#include "game/flow/states/MainState.h"

namespace cf {

// Entered once, when the machine is made: loads the saved state, starts the services that
// need it and binds the sound and vibration switches, then loads the level.
class InitState final : public MainState {
protected:
    void OnEnter() override;
};

}  // namespace cf
