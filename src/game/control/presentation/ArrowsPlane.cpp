/*
 * Meets the camera's ray with the horizontal plane at the arrows' height.
 */
#include "game/control/presentation/ArrowsPlane.h"

#include "framework/camera/Camera.h"

namespace cf {

std::optional<glm::vec3> ArrowsPlane::RaycastScreenPoint(const Camera& camera, glm::vec2 screenPos) const {
    return camera.ScreenPointToRay(screenPos).HitGround(_height);
}

}  // namespace cf
