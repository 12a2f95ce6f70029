/*
 * Paints one CellArrow as flat polygons projected from the ground to the screen. Paint derives the
 * arrow's direction and sideways axis once, then has Shape draw the same geometry in layers:
 * shadow, optional outline, body. The order matters, since each layer covers the one before it.
 */
#include "game/control/presentation/ArrowPainter.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "game/control/presentation/CellArrow.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"

namespace cf {

namespace {

glm::vec2 Screen(const ScreenProjector& projector, const glm::vec3& world) {
    const glm::vec3 p = projector.Project(world);
    return {p.x, p.y};
}

// A band on the ground from `a` to `b`, `width` world units wide.
void GroundBand(ShapePen& pen, const ScreenProjector& projector, const glm::vec3& a, const glm::vec3& b,
                const glm::vec3& side, float width, Color color, float grow) {
    // Half the width goes to each side of the line, and the corners run round the band in order,
    // so the polygon does not cross itself.
    const glm::vec3 half = side * (width * 0.5f);
    const std::array<glm::vec2, 4> quad{Screen(projector, a - half), Screen(projector, b - half),
                                        Screen(projector, b + half), Screen(projector, a + half)};
    pen.ScreenPolygon(quad, color, grow);
}

struct ArrowShape {
    glm::vec3 From, ShaftEnd, Head, Side, Along;
    float Length;
};

void Shape(ShapePen& pen, const ScreenProjector& projector, const ArrowShape& shape, bool dashed,
           const glm::vec3& offset, Color color, float grow) {
    const std::array<glm::vec2, 3> head{Screen(projector, shape.ShaftEnd + offset - shape.Side * (ArrowPainter::HEAD_WIDTH * 0.5f)),
                                        Screen(projector, shape.Head + offset),
                                        Screen(projector, shape.ShaftEnd + offset + shape.Side * (ArrowPainter::HEAD_WIDTH * 0.5f))};
    pen.ScreenPolygon(head, color, grow);
    // The shaft is measured to the base of the head, not to its tip, so the dashes end where the
    // triangle begins.
    const float shaft = glm::distance(shape.From, shape.ShaftEnd);
    if (!dashed) {
        GroundBand(pen, projector, shape.From + offset, shape.ShaftEnd + offset, shape.Side, ArrowPainter::SHAFT_WIDTH,
                   color, grow);
        return;
    }
    // Dashes laid back from the head, so the head always has one touching it.
    for (float end = shaft; end > 0.0f; end -= ArrowPainter::DASH + ArrowPainter::GAP) {
        // The dash nearest the attacker is cut at the shaft's start. A shaft of 1.2 gets dashes at
        // 0.88 to 1.2, 0.36 to 0.68 and 0 to 0.16.
        const float start = std::max(0.0f, end - ArrowPainter::DASH);
        GroundBand(pen, projector, shape.From + shape.Along * start + offset, shape.From + shape.Along * end + offset,
                   shape.Side, ArrowPainter::SHAFT_WIDTH, color, grow);
    }
}

}  // namespace

void ArrowPainter::Paint(ShapePen& pen, const ScreenProjector& projector, const CellArrow& arrow,
                         const BattleDrawStyle& style) {
    if (!arrow.IsActive() || arrow.Alpha() <= 0.0f) return;
    ArrowShape shape;
    shape.From = arrow.From();
    shape.ShaftEnd = arrow.ShaftEnd();
    shape.Head = arrow.Head();
    const glm::vec3 along = shape.Head - shape.From;
    shape.Length = glm::length(along);
    // A shorter arrow has no usable direction, and the division below would blow up.
    if (shape.Length < 1e-4f) return;
    shape.Along = along / shape.Length;
    // Horizontal and at right angles to the arrow. The arrow must not point straight up or down,
    // as the cross product would then be zero.
    shape.Side = glm::normalize(glm::cross(shape.Along, glm::vec3(0.0f, 1.0f, 0.0f)));
    const bool valid = arrow.IsValid();
    const Color color = (valid ? style.Palette.ArrowValid : style.Palette.ArrowInvalid).Faded(arrow.Alpha());
    const glm::vec3 shadowOffset = projector.GroundRight() * 0.06f - projector.GroundForward() * 0.1f;
    Shape(pen, projector, shape, !valid, shadowOffset, style.Palette.Shadow.Faded(arrow.Alpha()), 0.0f);
    // The grown copy goes under the body, which leaves just its rim visible.
    if (style.Outline > 0.0f)
        Shape(pen, projector, shape, !valid, glm::vec3(0.0f), style.Palette.Outline.Faded(arrow.Alpha()), style.Outline);
    Shape(pen, projector, shape, !valid, glm::vec3(0.0f), color, 0.0f);
}

}  // namespace cf
