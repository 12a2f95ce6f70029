#pragma once

#include <span>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/ui/UiGeometry.h"

namespace cf {

class ShapeBatch;
class UiDrawContext;

// Draws procedural art inside an element's rectangle for a custom-shaped UiImage. Points and
// sizes are canvas units in the rectangle's own frame: the origin at its centre, y up; the
// element's scale and rotation, the canvas scale and the screen's y-down are applied here.
// Colours are multiplied by the image's colour (tints and fades included). Lives for one draw.
class UiPainter {
public:
    UiPainter(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color tint);

    // The rectangle's size; its corners are at +-Size()/2.
    glm::vec2 Size() const { return _size; }
    glm::vec2 ToScreen(glm::vec2 point) const;
    float ToPixels(float units) const;
    Color Paint(Color color) const;

    // Convex polygons, any winding.
    void FillPolygon(std::span<const glm::vec2> points, Color color);
    void FillEllipse(glm::vec2 center, glm::vec2 radii, Color color);
    void FillRoundedRect(glm::vec2 min, glm::vec2 size, float radius, Color color);
    void DrawLine(glm::vec2 a, glm::vec2 b, float thickness, Color color);
    // A circle band from `startDegrees` sweeping `sweepDegrees` (counter-clockwise when
    // positive, y up); a sweep of 360 or more is the whole ring.
    void FillArc(glm::vec2 center, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                 Color color);

    // The same band with angles in radians, for callers that have them so.
    void FillArcRadians(glm::vec2 center, float innerRadius, float outerRadius, float start, float sweep, Color color);

private:
    void FillOutline(Color color);

    UiDrawContext& _context;
    ShapeBatch& _batch;
    glm::mat3 _toScreen;
    glm::vec2 _center;
    glm::vec2 _size;
    Color _tint;
};

}  // namespace cf
