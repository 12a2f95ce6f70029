/*
 * Projects a cell's circles to screen ellipses and fills them from back to front. PlinthOf does
 * the projection for the plinth, and its result feeds the plinth, area and mark calls, which need
 * no projector of their own. Each layer covers part of the one before, so callers must keep the
 * order of shadow, ring, body, area and mark. No state is held between calls.
 */
#include "game/map/presentation/CellPainter.h"

#include <array>
#include <cmath>

#include "game/map/MapCellReads.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/MapCellPresenter.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"
#include "game/map/presentation/TeamMarkPainter.h"

namespace cf {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int HALF_POINTS = 24;
constexpr float SHADOW_FEATHER = 14.0f;  // pixels at the reference width
constexpr float RING_GLOW = 0.14f;       // of the cell's radius beyond the ring

Color RingColor(const BattlePalette& palette, SelectionLook look) {
    switch (look) {
        case SelectionLook::Player: return palette.SelectionPlayer;
        case SelectionLook::Target: return palette.SelectionTarget;
        case SelectionLook::Enemy: return palette.SelectionEnemy;
    }
    return palette.SelectionPlayer;
}

// The plinth's outline: the top ellipse's far half and the bottom ellipse's near half, which
// together bound the whole drum.
void DrumOutline(const ScreenEllipse& top, const ScreenEllipse& bottom, std::array<glm::vec2, HALF_POINTS * 2>& out) {
    for (int i = 0; i < HALF_POINTS; ++i) {
        // Dividing by one less than the count includes both ends of each half. The top half ends
        // at its left tip and the bottom half starts at its own, so the joins form the drum's
        // straight sides and the points make one closed loop.
        const float t = PI * static_cast<float>(i) / (HALF_POINTS - 1);
        out[static_cast<std::size_t>(i)] = top.Center + glm::vec2(std::cos(t) * top.Radii.x, -std::sin(t) * top.Radii.y);
        out[static_cast<std::size_t>(HALF_POINTS + i)] =
            bottom.Center + glm::vec2(-std::cos(t) * bottom.Radii.x, std::sin(t) * bottom.Radii.y);
    }
}

}  // namespace

ScreenEllipse CellPainter::Shadow(const ScreenProjector& projector, const glm::vec3& center, float radius) {
    // The shadow is shifted right and towards the viewer and slightly enlarged. For radius 1 it
    // reaches 1.18 to the right but only 0.98 to the left, so on the ground it shows past the foot
    // on the right and near sides.
    return projector.GroundCircle(
        center + projector.GroundRight() * (radius * 0.1f) - projector.GroundForward() * (radius * 0.12f), radius * 1.08f);
}

float CellPainter::ShadowFeather(const BattleDrawStyle& style) { return SHADOW_FEATHER * style.PixelScale; }

CellPainter::Plinth CellPainter::PlinthOf(const ScreenProjector& projector, const MapCell& cell) {
    const glm::vec3 center = MapCellReads::Position(cell);
    return {projector.GroundCircle(center, MapCellReads::HitRadius(cell)),
            projector.GroundCircle(center + glm::vec3(0.0f, PLINTH_HEIGHT, 0.0f), MapCellReads::HitRadius(cell))};
}

void CellPainter::PaintRing(ShapePen& pen, const ScreenProjector& projector, const MapCellPresenter& cell,
                            const BattleDrawStyle& style) {
    const float scale = cell.RingScale();
    // Below this scale the ring counts as hidden; above it the presenter must have its cell, which
    // is dereferenced next.
    if (scale <= 0.01f) return;
    const MapCell& model = *cell.Cell();
    const float radius = MapCellReads::HitRadius(model) * scale;
    const glm::vec3 at = MapCellReads::Position(model) + glm::vec3(0.0f, 0.01f, 0.0f);
    const ScreenEllipse inner = projector.GroundCircle(at, radius * RING_INNER);
    const ScreenEllipse outer = projector.GroundCircle(at, radius * RING_OUTER);
    // For a cell of radius 1 at full scale the edges lie at 1.1, 1.3 and 1.44. At scale 0.5 they
    // are 0.55, 0.65 and 0.72, all within the foot, so a growing ring comes out from beneath the
    // plinth.
    const ScreenEllipse glow = projector.GroundCircle(at, radius * (RING_OUTER + RING_GLOW));
    const Color color = RingColor(style.Palette, cell.RingLook());
    ShapeBatch& batch = pen.Batch();
    batch.FillEllipseRing(outer.Center, outer.Radii, glow.Radii, color.Faded(0.35f));
    if (style.Outline > 0.0f) {
        // The outline ring is wider on both edges by 0.6 of the outline width; the coloured ring
        // then covers its middle and leaves a rim on each side.
        const glm::vec2 grow(style.Outline * 0.6f);
        batch.FillEllipseRing(outer.Center, inner.Radii - grow, outer.Radii + grow, style.Palette.Outline);
    }
    batch.FillEllipseRing(outer.Center, inner.Radii, outer.Radii, color);
}

void CellPainter::PaintPlinth(ShapePen& pen, const Plinth& plinth, Color base, Color area, const BattleDrawStyle& style,
                              std::optional<TeamID> mark) {
    PaintPlinthBody(pen, plinth, base, style);
    PaintArea(pen.Batch(), plinth.Top.Center, plinth.Top.Radii, area);
    if (mark) PaintMark(pen, plinth.Top, *mark, TeamMarkPainter::On(area));
}

void CellPainter::PaintPlinthBody(ShapePen& pen, const Plinth& plinth, Color base, const BattleDrawStyle& style) {
    const ScreenEllipse& top = plinth.Top;
    std::array<glm::vec2, HALF_POINTS * 2> drum{};
    DrumOutline(top, plinth.Bottom, drum);
    if (style.Outline > 0.0f) pen.ScreenPolygon(drum, style.Palette.Outline, style.Outline);
    // The whole drum is filled in the shaded colour, and the top ellipse then covers all but the
    // near side wall.
    pen.ScreenPolygon(drum, ColorBlend::Darker(base, 0.22f));
    ShapeBatch& batch = pen.Batch();
    batch.FillEllipse(top.Center, top.Radii, base);
    batch.FillEllipseRing(top.Center, top.Radii * 0.965f, top.Radii, ColorBlend::Lighter(base, 0.25f));
}

void CellPainter::PaintArea(ShapeBatch& batch, glm::vec2 center, glm::vec2 topRadii, Color area) {
    // The area's share of 0.82 stays inside the rim highlight, which starts at 0.965. Keep it so,
    // or painting the area separately would cover the rim.
    const glm::vec2 areaRadii = topRadii * AREA_SHARE;
    batch.FillEllipse(center, areaRadii, ColorBlend::Darker(area, 0.12f));
    // The area sits a touch lower than the rim: its far edge shows a sliver of shade.
    batch.FillEllipse(center + glm::vec2(0.0f, areaRadii.y * 0.05f), areaRadii * glm::vec2(0.985f, 0.95f), area);
}

void CellPainter::PaintMark(ShapePen& pen, const ScreenEllipse& top, TeamID team, Color color) {
    // Lying on the ground, the mark is squashed as the plinth's top is.
    TeamMarkPainter::Paint(pen, team, MarkCenter(top), top.Radii * TeamMarkPainter::PLINTH_SIZE, color);
}

glm::vec2 CellPainter::MarkCenter(const ScreenEllipse& top) {
    return top.Center + glm::vec2(0.0f, top.Radii.y * TeamMarkPainter::PLINTH_AHEAD);
}

}  // namespace cf
