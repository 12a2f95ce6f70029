/*
 * Maps world points to output pixels for flat drawing. The constructor takes the camera's axes and
 * the screen-to-output scale once, while Project asks the camera afresh, so a new projector is
 * needed after the camera turns or the output is resized.
 */
#include "game/map/presentation/ScreenProjector.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Orientation.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"

namespace cf {

namespace {

glm::vec3 Flat(const glm::vec3& v, const glm::vec3& fallback) {
    const glm::vec3 flat(v.x, 0.0f, v.z);
    const float length = glm::length(flat);
    // A camera looking straight down has no forward direction on the ground, so the fallback
    // stands in.
    return length > 1e-5f ? flat / length : fallback;
}

}  // namespace

ScreenProjector::ScreenProjector(const Camera& camera, glm::ivec2 outputSize)
    : _camera(camera), _outputSize(outputSize) {
    const glm::vec2 screen(camera.ScreenSize());
    _toOutput = glm::vec2(outputSize) / screen;
    const glm::quat rotation = camera.Owner().Rotation();
    _right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    _groundForward = Flat(rotation * LOCAL_FORWARD, LOCAL_FORWARD);
    _groundRight = Flat(_right, glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::vec3 ScreenProjector::Project(const glm::vec3& world) const {
    const glm::vec3 screen = _camera.WorldToScreenPoint(world);
    return {screen.x * _toOutput.x, screen.y * _toOutput.y, screen.z};
}

float ScreenProjector::PixelsPerUnit(const glm::vec3& world) const {
    const glm::vec3 a = Project(world);
    // A step along the camera's right keeps the depth, so the shift in x is the scale at that
    // distance.
    const glm::vec3 b = Project(world + _right);
    return std::abs(b.x - a.x);
}

glm::vec3 ScreenProjector::ProjectUpright(const glm::vec3& world) const {
    const glm::vec3 ground(world.x, 0.0f, world.z);
    glm::vec3 screen = Project(ground);
    // Height becomes a straight move up the screen at the ground point's scale; the returned depth
    // is also the ground point's.
    screen.y -= world.y * PixelsPerUnit(ground);
    return screen;
}

ScreenEllipse ScreenProjector::GroundCircle(const glm::vec3& center, float radius) const {
    const glm::vec3 middle = Project(center);
    const glm::vec3 far = Project(center + _groundForward * radius);
    const glm::vec3 near = Project(center - _groundForward * radius);
    const glm::vec3 side = Project(center + _groundRight * radius);
    ScreenEllipse ellipse;
    // Perspective shortens the far half, so the centre is halfway between the two edges: far at
    // 200 and near at 300 give 250, with a radius of 50.
    ellipse.Center = {middle.x, (far.y + near.y) * 0.5f};
    ellipse.Radii = {std::abs(side.x - middle.x), std::abs(near.y - far.y) * 0.5f};
    ellipse.Depth = middle.z;
    return ellipse;
}

}  // namespace cf
