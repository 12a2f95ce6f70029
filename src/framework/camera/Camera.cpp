/*
 * Converts between world points and screen pixels for a camera placed by its owner's position and
 * rotation. Both directions pass through normalised coordinates from -1 to 1 with y up, scaled by
 * HalfExtents, so a change to one conversion must be mirrored in the other.
 */
#include "framework/camera/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace cf {

// With the origin at y = 10 and Direction.y = -0.5, height 0 gives t = 20. The first test also
// avoids dividing by almost zero.
std::optional<glm::vec3> Ray::HitGround(float height) const {
    if (std::abs(Direction.y) < 1e-6f) return std::nullopt;
    const float t = (height - Origin.y) / Direction.y;
    if (t < 0.0f) return std::nullopt;
    return At(t);
}

// An empty or negative size is ignored and the last good one kept, so Aspect() never divides by
// zero.
void Camera::SetScreenSize(glm::ivec2 size) {
    if (size.x > 0 && size.y > 0) _screenSize = size;
}

float Camera::Aspect() const { return static_cast<float>(_screenSize.x) / static_cast<float>(_screenSize.y); }

namespace {
// Half extents of the view at depth 1 (perspective) or absolute (orthographic).
glm::vec2 HalfExtents(const Camera& camera) {
    if (camera.Orthographic) return {camera.OrthographicSize * camera.Aspect(), camera.OrthographicSize};
    const float halfV = std::tan(glm::radians(camera.FieldOfView) * 0.5f);
    return {halfV * camera.Aspect(), halfV};
}
}  // namespace

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::quat rotation = Owner().Rotation();
    const glm::vec3 local = glm::inverse(rotation) * (world - Owner().Position());
    const glm::vec2 half = HalfExtents(*this);
    glm::vec2 ndc = glm::vec2(local.x, local.y) / half;
    // Only a perspective view shrinks with depth; orthographic extents are already absolute.
    if (!Orthographic) ndc /= local.z;
    ndc += LensShift;
    const glm::vec2 size(_screenSize);
    return {(ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y, local.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec2 size(_screenSize);
    // The shift was added last in WorldToScreenPoint, so it comes off first here, before scaling
    // by the extents.
    const glm::vec2 ndc = glm::vec2(screen.x / size.x * 2.0f - 1.0f, 1.0f - screen.y / size.y * 2.0f) - LensShift;
    const glm::vec2 half = HalfExtents(*this);
    const glm::quat rotation = Owner().Rotation();
    if (Orthographic) {
        const glm::vec3 offset = rotation * glm::vec3(ndc * half, 0.0f);
        return {Owner().Position() + offset, glm::normalize(rotation * glm::vec3(0, 0, 1))};
    }
    const glm::vec3 direction = rotation * glm::vec3(ndc * half, 1.0f);
    return {Owner().Position(), glm::normalize(direction)};
}

}  // namespace cf
