#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace cf {

// The one axis convention of the world: y is up, and an object faces along its local +Z
// (the camera looks along it too), with +X to its right.
inline constexpr glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 LOCAL_FORWARD{0.0f, 0.0f, 1.0f};

// The rotation that turns local +Z to `forward` with local +Y as close to `up` as it can be.
// A zero `forward` gives no rotation; one parallel to `up` keeps the turn about that axis.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = WORLD_UP);

}  // namespace cf
