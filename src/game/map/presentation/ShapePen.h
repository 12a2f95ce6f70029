#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/platform/ShapeBatch.h"

namespace cf {

// Draws shapes given in a local frame (x right, y up, any unit) into a ShapeBatch: the frame
// maps local axes to screen vectors, so a body can be moved, scaled, squashed and turned as a
// whole. `grow` widens a shape by that many screen pixels all round (outlines are the same
// shapes grown and drawn first). Keeps its scratch buffers, so it allocates nothing once warm.
class ShapePen {
public:
    // Unbound: Bind() a batch before drawing.
    ShapePen() = default;
    explicit ShapePen(ShapeBatch& batch) : _batch(&batch) {}

    ShapeBatch& Batch() { return *_batch; }
    // Draws into another batch from now on, keeping the scratch buffers.
    void Bind(ShapeBatch& batch) { _batch = &batch; }

    // Local (x, y) goes to origin + x * xAxis + y * yAxis on the screen.
    void SetFrame(glm::vec2 origin, glm::vec2 xAxis, glm::vec2 yAxis);
    // An upright frame: `unit` pixels per local unit, stretched by `scale`, turned clockwise on
    // the screen by `angle` radians, local y pointing up the screen.
    void SetUprightFrame(glm::vec2 origin, float unit, glm::vec2 scale, float angle);
    glm::vec2 ToScreen(glm::vec2 local) const { return _origin + local.x * _x + local.y * _y; }
    // Screen pixels per local unit (the mean of both axes).
    float Unit() const { return _unit; }

    void Ellipse(glm::vec2 center, glm::vec2 radii, Color color, float grow = 0.0f);
    void Circle(glm::vec2 center, float radius, Color color, float grow = 0.0f) {
        Ellipse(center, {radius, radius}, color, grow);
    }
    // A convex polygon in local coordinates, any winding.
    void Polygon(std::span<const glm::vec2> points, Color color, float grow = 0.0f);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color color, float grow = 0.0f);
    // A band of `thickness` local units with round ends.
    void Stroke(glm::vec2 a, glm::vec2 b, float thickness, Color color, float grow = 0.0f);
    // Part of a circular band around `center`, angles in radians counter-clockwise from local +x.
    void Arc(glm::vec2 center, float radius, float thickness, float startAngle, float endAngle, Color color);

    // Screen-space convex polygon, widened by `grow` pixels.
    void ScreenPolygon(std::span<const glm::vec2> points, Color color, float grow = 0.0f);

private:
    ShapeBatch* _batch = nullptr;
    glm::vec2 _origin{0.0f};
    glm::vec2 _x{1.0f, 0.0f};
    glm::vec2 _y{0.0f, -1.0f};
    float _unit = 1.0f;
    float _turn = 0.0f;  // screen angle of local +x, radians clockwise
    std::vector<glm::vec2> _points;
    std::vector<glm::vec2> _grown;
};

}  // namespace cf
