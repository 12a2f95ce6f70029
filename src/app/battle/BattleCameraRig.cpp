/*
 * Places the main camera for a level: the position comes from the level, while the tilt is the
 * same for every level.
 */
#include "app/battle/BattleCameraRig.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "framework/camera/CameraOperator.h"
#include "game/map/Level.h"

namespace cf {

void BattleCameraRig::MoveTo(const Level& level) {
    CameraOperator::MoveTo(level.CameraPositon(), glm::angleAxis(glm::radians(TILT_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace cf
