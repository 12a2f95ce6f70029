/*
 * Maps shapes from a local frame to screen pixels and hands them to the batch as convex polygons,
 * or as an arc for a circular band. The frame set last applies to each local shape drawn after it,
 * and its mean scale and turn serve the shapes that need a single number for them. Outlines are
 * built in _points and widened ones in _grown, so a polygon can be grown while its source is still
 * being read.
 */
#include "game/map/presentation/ShapePen.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace cf {

namespace {

constexpr float PI = 3.14159265358979f;
// Bodies are small on a phone; fewer segments than a perfect circle needs still look round.
constexpr int MAX_ELLIPSE_SEGMENTS = 40;
constexpr int MIN_ELLIPSE_SEGMENTS = 10;

glm::vec2 Perpendicular(glm::vec2 v) { return {v.y, -v.x}; }

}  // namespace

void ShapePen::SetFrame(glm::vec2 origin, glm::vec2 xAxis, glm::vec2 yAxis) {
    _origin = origin;
    _x = xAxis;
    _y = yAxis;
    // Axes of 30 and 10 pixels give a unit of 20, so strokes and arcs keep an even thickness in a
    // stretched frame.
    _unit = (glm::length(xAxis) + glm::length(yAxis)) * 0.5f;
    _turn = std::atan2(xAxis.y, xAxis.x);
}

// At angle 0 local x points right; at a quarter turn x points down the screen and y to the right.
void ShapePen::SetUprightFrame(glm::vec2 origin, float unit, glm::vec2 scale, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Screen y points down, so "up" is (0, -1) before the turn.
    SetFrame(origin, glm::vec2(c, s) * unit * scale.x, glm::vec2(s, -c) * unit * scale.y);
}

void ShapePen::Ellipse(glm::vec2 center, glm::vec2 radii, Color color, float grow) {
    const float xLength = glm::length(_x);
    const float yLength = glm::length(_y);
    if (xLength <= 0.0f || yLength <= 0.0f) return;
    // Turns grow from pixels into local units for each axis: with an x axis of 20 pixels, a grow
    // of 2 adds 0.1 to r.x. The check above keeps a collapsed axis from dividing by zero.
    const glm::vec2 r = radii + glm::vec2(grow / xLength, grow / yLength);
    const float screenRadius = std::max(r.x * xLength, r.y * yLength);
    if (screenRadius < 0.2f) return;
    const int segments = std::clamp(ShapeBatch::SegmentsFor(screenRadius), MIN_ELLIPSE_SEGMENTS, MAX_ELLIPSE_SEGMENTS);
    _points.clear();
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        _points.push_back(ToScreen(center + glm::vec2(std::cos(t) * r.x, std::sin(t) * r.y)));
    }
    _batch->FillConvexPolygon(_points, color);
}

void ShapePen::Polygon(std::span<const glm::vec2> points, Color color, float grow) {
    _points.clear();
    for (const glm::vec2& p : points) _points.push_back(ToScreen(p));
    if (grow > 0.0f) {
        ScreenPolygon(_points, color, grow);
        return;
    }
    _batch->FillConvexPolygon(_points, color);
}

void ShapePen::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color color, float grow) {
    const glm::vec2 points[3] = {a, b, c};
    Polygon(points, color, grow);
}

void ShapePen::Stroke(glm::vec2 a, glm::vec2 b, float thickness, Color color, float grow) {
    const glm::vec2 sa = ToScreen(a);
    const glm::vec2 sb = ToScreen(b);
    // With a thickness of 0.5, a unit of 20 and a grow of 2, half is 7 pixels.
    const float half = thickness * 0.5f * _unit + grow;
    if (half <= 0.0f) return;
    const glm::vec2 along = sb - sa;
    const float length = glm::length(along);
    // Ends that coincide have no direction; any unit vector will do, and the stroke becomes a
    // round dot.
    const glm::vec2 d = length > 1e-4f ? along / length : glm::vec2(1.0f, 0.0f);
    const glm::vec2 n = Perpendicular(d);
    // A capsule is convex: two half circles joined.
    constexpr int HALF = 8;
    _points.clear();
    // Runs from the n side of sb round its tip to the other side; the second loop carries on round
    // sa, which keeps the outline in order.
    for (int i = 0; i <= HALF; ++i) {
        const float t = PI * static_cast<float>(i) / HALF;
        _points.push_back(sb + (n * std::cos(t) + d * std::sin(t)) * half);
    }
    for (int i = 0; i <= HALF; ++i) {
        const float t = PI * static_cast<float>(i) / HALF;
        _points.push_back(sa + (-n * std::cos(t) - d * std::sin(t)) * half);
    }
    _batch->FillConvexPolygon(_points, color);
}

// A local angle a lies at _turn - a on the screen, so start and end swap to stay ascending: 0 to
// PI/2 in an unturned frame becomes -PI/2 to 0.
void ShapePen::Arc(glm::vec2 center, float radius, float thickness, float startAngle, float endAngle, Color color) {
    const glm::vec2 c = ToScreen(center);
    const float inner = (radius - thickness * 0.5f) * _unit;
    const float outer = (radius + thickness * 0.5f) * _unit;
    if (outer <= 0.0f) return;
    // Local angles run counter-clockwise with y up; the batch's run clockwise on the screen.
    _batch->FillArc(c, std::max(inner, 0.0f), outer, _turn - endAngle, _turn - startAngle, color);
}

void ShapePen::ScreenPolygon(std::span<const glm::vec2> points, Color color, float grow) {
    if (points.size() < 3) return;
    if (grow <= 0.0f) {
        _batch->FillConvexPolygon(points, color);
        return;
    }
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells the winding, and flips the edge normals so that they point
    // outwards for either order of points.
    const float sign = area >= 0.0f ? 1.0f : -1.0f;
    _grown.resize(points.size());
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = points[(i + n - 1) % n];
        const glm::vec2 here = points[i];
        const glm::vec2 next = points[(i + 1) % n];
        auto edgeNormal = [sign](glm::vec2 from, glm::vec2 to) {
            const glm::vec2 e = to - from;
            const float length = glm::length(e);
            return length > 1e-5f ? Perpendicular(e / length) * sign : glm::vec2(0.0f);
        };
        const glm::vec2 n0 = edgeNormal(prev, here);
        const glm::vec2 n1 = edgeNormal(here, next);
        glm::vec2 normal = n0 + n1;
        const float length = glm::length(normal);
        normal = length > 1e-5f ? normal / length : n0;
        // Moving a corner by grow / cosine shifts both its edges by grow: 1.41 times grow at a
        // right angle. The lower bound limits sharp corners to about 2.86 times grow.
        const float cosine = std::max(glm::dot(normal, n0), 0.35f);
        _grown[i] = here + normal * (grow / cosine);
    }
    _batch->FillConvexPolygon(_grown, color);
}

}  // namespace cf
