#pragma once

#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/platform/Color.h"

namespace cf {

class ShapeBatch;
struct ColoredVertex;

// A rectangle in some local space of the user interface (canvas units, y up).
struct UiBox {
    glm::vec2 Min{0.0f};
    glm::vec2 Size{0.0f};

    glm::vec2 Max() const { return Min + Size; }
    glm::vec2 Center() const { return Min + Size * 0.5f; }
    // `normalized` 0,0 is the bottom-left corner, 1,1 the top-right.
    glm::vec2 PointAt(glm::vec2 normalized) const { return Min + Size * normalized; }
    bool Contains(glm::vec2 point) const;
};

// How an image shows only part of itself (a loading bar, a countdown rim).
enum class FillMethod {
    None,        // the whole image
    Horizontal,  // a band growing from the left (or right) edge
    Vertical,    // a band growing from the bottom (or top) edge
    Radial360,   // a pie slice around the centre
};

// Where a fill starts: the edge a band grows from, or the direction a pie slice starts in.
// Horizontal fills read Left/Right (anything else is Left), vertical ones Bottom/Top.
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSettings {
    FillMethod Method = FillMethod::None;
    FillOrigin Origin = FillOrigin::Bottom;
    bool Clockwise = true;  // radial fills: the way the slice grows as seen on the screen
    float Amount = 1.0f;    // 0..1 of the image shown
};

// 2D affine maps as 3x3 matrices acting on (x, y, 1).
namespace UiMatrix {
glm::mat3 Translation(glm::vec2 offset);
glm::mat3 Rotation(float radians);  // counter-clockwise in a y-up space
glm::mat3 Scale(glm::vec2 scale);
glm::vec2 Apply(const glm::mat3& matrix, glm::vec2 point);
glm::vec2 ApplyToVector(const glm::mat3& matrix, glm::vec2 vector);
// False when the map squashes the plane (a zero scale); `inverse` is then left alone.
bool Invert(const glm::mat3& matrix, glm::mat3& inverse);
// How many times lengths grow under the map, on average over the two axes.
float MeanScale(const glm::mat3& matrix);
}  // namespace UiMatrix

// Outlines of convex shapes, appended counter-clockwise (y up).
namespace UiOutline {
void Rectangle(const UiBox& box, std::vector<glm::vec2>& out);
// `radius` is clamped to half the shorter side; `segments` per corner.
void RoundedRectangle(const UiBox& box, float radius, int segments, std::vector<glm::vec2>& out);
void Ellipse(glm::vec2 center, glm::vec2 radii, int segments, std::vector<glm::vec2>& out);
}  // namespace UiOutline

// The part of a convex `outline` (counter-clockwise, inside `box`) that `fill` shows, as a
// polygon that every point of it sees `hub` from (a fan from the hub covers it exactly).
// False when nothing shows. A radial fill turns around the box's centre; its slice is the
// hub, so slices over half a turn come out right though they are not convex.
bool FillRegion(std::span<const glm::vec2> outline, const UiBox& box, const FillSettings& fill,
                std::vector<glm::vec2>& region, glm::vec2& hub);

// The start angle (radians, counter-clockwise from +x, y up) and signed sweep of a radial fill:
// negative sweeps turn clockwise.
void RadialSweep(const FillSettings& fill, float& startAngle, float& sweep);

// Fills a polygon seen whole from `hub` (screen pixels, any winding) with the soft edge of
// `batch`. `scratch` is reused to build the triangles.
void FillStar(ShapeBatch& batch, glm::vec2 hub, std::span<const glm::vec2> polygon, Color color,
              std::vector<ColoredVertex>& scratch);

}  // namespace cf
