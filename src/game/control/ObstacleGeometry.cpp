/*
 * Tests a ground segment against an obstacle by turning wall or box into one oriented rectangle.
 * The segment's ends are then moved into the rectangle's own axes, where the test is two slab
 * clips.
 */
#include "game/control/ObstacleGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Orientation.h"
#include "game/map/LevelTemplate.h"

namespace cf {

namespace {

// A rectangle on the ground: centre, the unit direction of its first side, half its sides.
struct GroundRectangle {
    glm::vec2 Centre{0.0f};
    glm::vec2 AxisX{1.0f, 0.0f};
    glm::vec2 HalfSize{0.0f};

    // AxisX turned a quarter: (1, 0) gives (0, 1). It is unit length only because AxisX is, which
    // ToLocal relies on to keep distances.
    glm::vec2 AxisZ() const { return {-AxisX.y, AxisX.x}; }
    glm::vec2 ToLocal(glm::vec2 point) const {
        const glm::vec2 offset = point - Centre;
        return {glm::dot(offset, AxisX), glm::dot(offset, AxisZ())};
    }
};

GroundRectangle WallRectangle(const ObstacleTemplate& wall) {
    const glm::vec2 along = wall.To - wall.From;
    const float length = glm::length(along);
    // A wall whose ends coincide has no direction, and dividing by its length would give NaN; any
    // fixed axis serves.
    const glm::vec2 axis = length > 0.0f ? along / length : glm::vec2(1.0f, 0.0f);
    return {(wall.From + wall.To) * 0.5f, axis, {length * 0.5f, wall.Thickness * 0.5f}};
}

GroundRectangle BoxRectangle(const ObstacleTemplate& box) {
    const glm::quat rotation = glm::angleAxis(glm::radians(box.Rotation), WORLD_UP);
    // Turning the x axis by a quaternion keeps the sense of rotation of scene objects: with y up,
    // 90 degrees takes +x to -z.
    const glm::vec3 axis = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return {box.Center, glm::normalize(glm::vec2(axis.x, axis.z)), box.Size * 0.5f};
}

// Clips the segment a + t (b - a), t in [0, 1], to the slab |x| <= half along one axis; false
// when nothing of it is left.
bool ClipToSlab(float a, float b, float half, float& tMin, float& tMax) {
    const float delta = b - a;
    // The segment runs parallel to the slab, so it is wholly inside or wholly outside and the
    // range stays as it was.
    if (std::abs(delta) < 1e-9f) return a >= -half && a <= half;
    // From a = -3 to b = 1 with half = 1: t1 = 2 / 4 = 0.5 and t2 = 4 / 4 = 1, so the second half
    // of the segment remains. A segment running the other way gives them reversed, hence the swap.
    float t1 = (-half - a) / delta;
    float t2 = (half - a) / delta;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    return tMin <= tMax;
}

bool SegmentHitsRectangle(glm::vec2 from, glm::vec2 to, const GroundRectangle& rectangle) {
    const glm::vec2 a = rectangle.ToLocal(from);
    const glm::vec2 b = rectangle.ToLocal(to);
    float tMin = 0.0f;
    float tMax = 1.0f;
    // The second clip continues with the range the first one left. Clipped separately, a segment
    // that passes each slab at a different moment would count as a hit.
    return ClipToSlab(a.x, b.x, rectangle.HalfSize.x, tMin, tMax) &&
           ClipToSlab(a.y, b.y, rectangle.HalfSize.y, tMin, tMax);
}

}  // namespace

bool SegmentHitsObstacle(glm::vec2 from, glm::vec2 to, const ObstacleTemplate& obstacle) {
    const GroundRectangle rectangle =
        obstacle.Kind == ObstacleTemplate::Shape::Box ? BoxRectangle(obstacle) : WallRectangle(obstacle);
    return SegmentHitsRectangle(from, to, rectangle);
}

}  // namespace cf
