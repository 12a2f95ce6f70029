/*
 * Turns drawing calls given in canvas units around the rectangle's centre into tinted shapes in
 * pixels, added to the renderer's shape batch. Polygons, ellipses and rounded rectangles are laid
 * out in the context's outline buffer, then mapped and filled by one common step; lines and arcs
 * go to the batch directly. As the context owns that buffer, an outline must be filled before
 * another is begun.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/ui/UiDrawContext.h"

namespace cf {
namespace {
constexpr float TWO_PI = 6.28318530717959f;
}

UiPainter::UiPainter(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color tint)
    : _context(context),
      _batch(context.GetRenderer()->Shapes()),
      _toScreen(toScreen),
      _center(box.Center()),
      _size(box.Size),
      _tint(tint) {}

// Adding the centre puts 0,0 mid-rectangle: in a box from 0,0 to 100,40 the point 10,0 becomes
// 60,20 before the matrix applies.
glm::vec2 UiPainter::ToScreen(glm::vec2 point) const { return UiMatrix::Apply(_toScreen, point + _center); }

float UiPainter::ToPixels(float units) const { return units * UiMatrix::MeanScale(_toScreen); }

Color UiPainter::Paint(Color color) const { return Color::FromVec4(color.ToVec4() * _tint.ToVec4()); }

void UiPainter::FillPolygon(std::span<const glm::vec2> points, Color color) {
    std::vector<glm::vec2>& outline = _context.Outline();
    outline.assign(points.begin(), points.end());
    FillOutline(color);
}

void UiPainter::FillEllipse(glm::vec2 center, glm::vec2 radii, Color color) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    std::vector<glm::vec2>& outline = _context.Outline();
    outline.clear();
    UiOutline::Ellipse(center, radii, ShapeBatch::SegmentsFor(ToPixels(std::max(radii.x, radii.y))), outline);
    FillOutline(color);
}

void UiPainter::FillRoundedRect(glm::vec2 min, glm::vec2 size, float radius, Color color) {
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    std::vector<glm::vec2>& outline = _context.Outline();
    outline.clear();
    // A corner is a quarter circle, so it gets a quarter of the circle's segments, but at least
    // two.
    UiOutline::RoundedRectangle({min, size}, radius, std::max(2, ShapeBatch::SegmentsFor(ToPixels(radius)) / 4),
                                outline);
    FillOutline(color);
}

void UiPainter::DrawLine(glm::vec2 a, glm::vec2 b, float thickness, Color color) {
    _batch.DrawLine(ToScreen(a), ToScreen(b), ToPixels(thickness), Paint(color));
}

void UiPainter::FillArc(glm::vec2 center, float innerRadius, float outerRadius, float startDegrees,
                        float sweepDegrees, Color color) {
    FillArcRadians(center, innerRadius, outerRadius, glm::radians(startDegrees), glm::radians(sweepDegrees), color);
}

void UiPainter::FillArcRadians(glm::vec2 center, float innerRadius, float outerRadius, float start, float sweep,
                               Color color) {
    if (outerRadius <= 0.0f || sweep == 0.0f) return;
    const glm::vec2 hub = ToScreen(center);
    const float scale = UiMatrix::MeanScale(_toScreen);
    const Color paint = Paint(color);
    // A full turn or more has no ends, so it becomes a ring and the start angle drops out.
    if (std::abs(sweep) >= TWO_PI) {
        _batch.FillRing(hub, innerRadius * scale, outerRadius * scale, paint);
        return;
    }
    // The screen's y runs down, so a turn that keeps its sense in the element's frame may
    // reverse on the screen; the batch measures angles on the screen.
    const glm::vec2 along = UiMatrix::ApplyToVector(_toScreen, {std::cos(start), std::sin(start)});
    // A negative determinant means the matrix mirrors. With a plain y flip, start 0 and sweep 90
    // degrees run from 0 to -90, still counter-clockwise to the eye.
    const float det = _toScreen[0][0] * _toScreen[1][1] - _toScreen[1][0] * _toScreen[0][1];
    const float from = std::atan2(along.y, along.x);
    const float to = from + (det < 0.0f ? -sweep : sweep);
    _batch.FillArc(hub, innerRadius * scale, outerRadius * scale, from, to, paint);
}

void UiPainter::FillOutline(Color color) {
    std::vector<glm::vec2>& outline = _context.Outline();
    // Maps the buffer in place: it holds pixels afterwards, so a second fill needs a fresh
    // outline.
    for (glm::vec2& point : outline) point = ToScreen(point);
    _batch.FillConvexPolygon(outline, Paint(color));
}

}  // namespace cf
