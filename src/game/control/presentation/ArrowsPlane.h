#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace cf {

class Camera;

// The horizontal plane the arrows lie on, a little above the ground so they draw over it.
class ArrowsPlane {
public:
    explicit ArrowsPlane(float height = 0.0f) : _height(height) {}

    float Height() const { return _height; }
    // The closest point on the plane.
    glm::vec3 ProjectOn(const glm::vec3& point) const { return {point.x, _height, point.z}; }
    // Where the camera's ray through `screenPos` (the camera's screen pixels) meets the plane;
    // none when it does not.
    std::optional<glm::vec3> RaycastScreenPoint(const Camera& camera, glm::vec2 screenPos) const;

private:
    float _height;
};

}  // namespace cf
