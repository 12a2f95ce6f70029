#include "game/flow/states/MenuCameraFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

namespace {

constexpr int STEPS = 24;  // enough for the perspective's small drift to settle below a pixel

struct Span {
    float Top = std::numeric_limits<float>::max();
    float Bottom = std::numeric_limits<float>::lowest();
    float HalfWidth = 0.0f;  // the farthest point from the screen's middle column
    float Depth = 0.0f;      // the mean depth of the points in front of the camera
};

Span Project(const Camera& camera, std::span<const glm::vec3> points) {
    Span span;
    const float middle = static_cast<float>(camera.ScreenSize().x) * 0.5f;
    for (const glm::vec3& point : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        span.Top = std::min(span.Top, screen.y);
        span.Bottom = std::max(span.Bottom, screen.y);
        span.HalfWidth = std::max(span.HalfWidth, std::abs(screen.x - middle));
        span.Depth += screen.z / static_cast<float>(points.size());
    }
    return span;
}

}  // namespace

std::vector<glm::vec3> MenuCameraFraming::Extent(const Level& level) {
    std::vector<glm::vec3> points;
    for (const MapCell* cell : level.CellContainer().Cells()) {
        const glm::vec3 at = MapCellReads::Position(*cell);
        const float r = MapCellReads::HitRadius(*cell) * DISC_MARGIN;
        points.push_back(at + glm::vec3(-r, 0.0f, -r));
        points.push_back(at + glm::vec3(r, 0.0f, -r));
        points.push_back(at + glm::vec3(0.0f, STANDING_HEIGHT, 0.0f));
    }
    return points;
}

// Drawing back shrinks the picture about the view's centre as 1 / depth; the shift then moves
// it by its pixels per world unit at that depth. Both are re-measured after every step.
glm::vec3 MenuCameraFraming::LocalOffset(Camera& camera, std::span<const glm::vec3> points, float top, float bottom) {
    if (points.empty()) return glm::vec3(0.0f);
    SceneObject& object = camera.Owner();
    const glm::quat rotation = object.Rotation();
    const float wanted = std::max(1.0f, (bottom - MARGIN) - (top + MARGIN));
    const float wantedHalfWidth = std::max(1.0f, static_cast<float>(camera.ScreenSize().x) * 0.5f - MARGIN);
    const float middle = (top + bottom) * 0.5f;
    const float screenHeight = static_cast<float>(camera.ScreenSize().y);
    const float halfTan = std::tan(glm::radians(camera.FieldOfView) * 0.5f);
    float up = 0.0f;
    float back = 0.0f;
    for (int step = 0; step < STEPS; ++step) {
        object.SetLocalPosition(rotation * glm::vec3(0.0f, up, -back));
        const Span span = Project(camera, points);
        if (span.Depth <= 0.0f) break;
        const float shrink = std::max((span.Bottom - span.Top) / wanted, span.HalfWidth / wantedHalfWidth);
        if (shrink > 0.0f) back = std::max(0.0f, back + span.Depth * (shrink - 1.0f));
        const float pixelsPerUnit = screenHeight / (2.0f * halfTan * span.Depth);
        up += (middle - (span.Top + span.Bottom) * 0.5f) / pixelsPerUnit;
    }
    object.SetLocalPosition(glm::vec3(0.0f));
    return rotation * glm::vec3(0.0f, up, -back);
}

}  // namespace cf
