#pragma once

#include "game/flow/states/MainState.h"

namespace cf {

// Entered for every level, a replay of the same level included: builds the level of the stored
// index afresh, places the camera, sets the start powers, hands the level's bonuses on and
// points the balance bar at it, then goes on to the network check.
class LoadLevelState final : public MainState {
public:
    static constexpr float CAMERA_TILT_DEGREES = 60.0f;  // about the horizontal axis

protected:
    void OnEnter() override;
};

}  // namespace cf
