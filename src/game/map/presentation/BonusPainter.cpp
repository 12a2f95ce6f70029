/*
 * Draws one bonus figure per call, choosing a painter by the figure's kind and working out all
 * motion from the clock and start time passed in, so nothing is remembered between frames.
 * Standing shapes first set an upright frame on the pen at the object's projected point and then
 * draw in local units from the foot up. Flat shapes bypass the frame and go to the pen's batch as
 * projected ground ellipses. Anything whose projected depth is not above zero is skipped. Shapes
 * are laid back to front, so outlines must come before fills.
 */
#include "game/map/presentation/BonusPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/BonusFigure.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"

namespace cf {

namespace {

constexpr float PI = 3.14159265f;

// Scales the colour's own alpha instead of replacing it, so a translucent palette colour stays
// translucent. The clamp keeps the product within a byte; the cast truncates, so 0.5 of 255 gives
// 127.
Color Faded(Color color, float alpha) {
    color.A = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(color.A));
    return color;
}

// An upright frame on the object, `size` world units per local unit.
bool Upright(ShapePen& pen, const ScreenProjector& projector, const SceneObject& object, float size, float tilt = 0.0f) {
    const glm::vec3 scale = object.LossyScale();
    // On false no frame has been set and the pen still holds whatever frame it had before, so
    // callers must draw nothing.
    if (scale.x <= 1e-3f || scale.y <= 1e-3f) return false;
    const glm::vec3 at = projector.ProjectUpright(object.Position());
    if (at.z <= 0.0f) return false;
    pen.SetUprightFrame({at.x, at.y}, size * projector.PixelsPerUnit(object.Position()), {scale.x, scale.y}, tilt);
    return true;
}

void PaintBomb(ShapePen& pen, const ScreenProjector& projector, const BonusFigure& figure, const BattleDrawStyle& style,
               double now) {
    const BattlePalette& p = style.Palette;
    const SceneObject& object = figure.Owner();
    // A start time of zero or more means the bomb has gone off. This branch always returns, so the
    // body does not reappear once the burst is over, whatever Visible and Playing say.
    if (figure.StartedAt >= 0.0) {
        const float t = static_cast<float>(now - figure.StartedAt) / BonusPainter::BURST_SECONDS;
        if (t < 0.0f || t > 1.0f) return;
        // The radius grows from 0.4 to 2 world units while the alpha falls to zero: 0.3 s into the
        // 0.6 s burst, t is 0.5, the radius 1.2 and the alpha half.
        const ScreenEllipse ring = projector.GroundCircle(object.Position(), 0.4f + 1.6f * t);
        if (ring.Depth <= 0.0f) return;
        pen.Batch().FillEllipse(ring.Center, ring.Radii, Faded(p.BonusFire, 1.0f - t));
        pen.Batch().FillEllipse(ring.Center, ring.Radii * 0.6f, Faded(p.BonusSpark, 1.0f - t));
        return;
    }
    if (!figure.Visible || !Upright(pen, projector, object, 0.55f)) return;
    if (style.Outline > 0.0f) pen.Circle({0.0f, 0.9f}, 0.5f, p.Outline, style.Outline);
    pen.Circle({0.0f, 0.9f}, 0.5f, p.BonusBomb);
    pen.Circle({-0.16f, 1.06f}, 0.13f, ColorBlend::Lerp(p.BonusBomb, Colors::White, 0.35f));
    pen.Stroke({0.22f, 1.3f}, {0.36f, 1.52f}, 0.12f, p.BonusFuse);
    if (figure.Playing) {
        // The fuse's spark flickers with the game clock.
        const float flicker = 0.75f + 0.25f * std::sin(static_cast<float>(now) * 23.0f);
        // The flicker factor runs from 0.5 to 1 and scales both circles, so the bright core stays
        // half as wide as the flame around it.
        pen.Circle({0.38f, 1.58f}, 0.14f * flicker, p.BonusFire);
        pen.Circle({0.38f, 1.58f}, 0.07f * flicker, p.BonusSpark);
    }
}

// Three arrows standing round the cell, turned by the object's yaw and raised by its scale.
void PaintArrows(ShapePen& pen, const ScreenProjector& projector, const BonusFigure& figure, const BattleDrawStyle& style) {
    const SceneObject& object = figure.Owner();
    const glm::vec3 scale = object.LossyScale();
    // Only the height scale matters here: the frame below takes a width of 1, so the arrows grow
    // upwards from their feet without getting thinner.
    if (scale.y <= 1e-3f) return;
    const float yaw = glm::eulerAngles(object.Rotation()).y;
    const glm::vec3 centre = object.Position();
    for (int i = 0; i < 3; ++i) {
        const float angle = yaw + static_cast<float>(i) * 2.0f * PI / 3.0f;
        const glm::vec3 foot = centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * 1.1f;
        const glm::vec3 at = projector.ProjectUpright(foot);
        // Each arrow has its own foot and depth, so one that cannot be projected must not stop the
        // others.
        if (at.z <= 0.0f) continue;
        pen.SetUprightFrame({at.x, at.y}, 0.5f * projector.PixelsPerUnit(foot), {1.0f, scale.y}, 0.0f);
        const std::array<glm::vec2, 3> head{{{-0.45f, 0.8f}, {0.45f, 0.8f}, {0.0f, 1.3f}}};
        // Both outlines go down before either fill; otherwise the head's outline would cut across
        // the finished shaft.
        if (style.Outline > 0.0f) {
            pen.Stroke({0.0f, 0.1f}, {0.0f, 0.85f}, 0.3f, style.Palette.Outline, style.Outline);
            pen.Polygon(head, style.Palette.Outline, style.Outline);
        }
        pen.Stroke({0.0f, 0.1f}, {0.0f, 0.85f}, 0.3f, style.Palette.BonusGrowth);
        pen.Polygon(head, style.Palette.BonusGrowth);
    }
}

void PaintGroundGlow(ShapePen& pen, const ScreenProjector& projector, const SceneObject& object, float radius, Color color) {
    const ScreenEllipse glow = projector.GroundCircle(object.Position(), radius);
    if (glow.Depth <= 0.0f) return;
    pen.Batch().FillEllipse(glow.Center, glow.Radii, color);
}

void PaintIce(ShapePen& pen, const ScreenProjector& projector, const BonusFigure& figure, const BattleDrawStyle& style) {
    if (!figure.Visible || !Upright(pen, projector, figure.Owner(), 1.0f)) return;
    const BattlePalette& p = style.Palette;
    const std::array<glm::vec2, 6> block{{{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.05f, 1.1f}, {0.4f, 1.45f}, {-0.5f, 1.35f}, {-1.05f, 1.0f}}};
    pen.Polygon(block, p.BonusIce);
    pen.Stroke({-0.55f, 0.35f}, {-0.2f, 1.05f}, 0.1f, Faded(Colors::White, 0.7f));
    pen.Stroke({0.35f, 0.3f}, {0.6f, 0.8f}, 0.08f, Faded(Colors::White, 0.5f));
}

void PaintCloud(ShapePen& pen, const ScreenProjector& projector, const BonusFigure& figure, const BattleDrawStyle& style,
                double now) {
    const float t = static_cast<float>(now - figure.StartedAt) / BonusPainter::CLOUD_SECONDS;
    // A negative start time means the cloud has not begun. Visible and Playing are not consulted:
    // the time alone decides.
    if (figure.StartedAt < 0.0 || t < 0.0f || t > 1.0f) return;
    if (!Upright(pen, projector, figure.Owner(), 0.6f)) return;
    const Color puff = Faded(style.Palette.BonusPoison, 1.0f - t);
    const float rise = 1.2f + 1.5f * t;
    for (int i = 0; i < 5; ++i) {
        // Five puffs 1.3 radians apart cover 5.2 radians of the circle, leaving it uneven, and the
        // whole set turns by 2 radians over its life. Halfway through, the middle has risen from
        // 1.2 to 1.95 and each puff has grown from 0.55 to 0.675.
        const float angle = static_cast<float>(i) * 1.3f + t * 2.0f;
        pen.Circle({1.1f * std::cos(angle), rise + 0.5f * std::sin(angle)}, 0.55f + 0.25f * t, puff);
    }
}

}  // namespace

bool BonusPainter::IsFlat(const BonusFigure& figure) {
    // The magic field does not count as flat although it is an ellipse, because it is drawn in the
    // object's upright frame.
    return figure.GetKind() == BonusFigure::Kind::GrowthField;
}

void BonusPainter::Paint(ShapePen& pen, const ScreenProjector& projector, const BonusFigure& figure,
                         const BattleDrawStyle& style, double now) {
    const BattlePalette& p = style.Palette;
    switch (figure.GetKind()) {
        case BonusFigure::Kind::Bomb: PaintBomb(pen, projector, figure, style, now); break;
        case BonusFigure::Kind::GrowthArrows: PaintArrows(pen, projector, figure, style); break;
        case BonusFigure::Kind::MagicField:
            // Going through Upright makes this ellipse follow the object's scale, while the growth
            // field below keeps its 1.45 world units at any scale.
            if (figure.Playing && Upright(pen, projector, figure.Owner(), 1.0f))
                pen.Ellipse({0.0f, 0.0f}, {1.3f, 0.45f}, Faded(p.BonusGrowth, 0.6f));
            break;
        case BonusFigure::Kind::GrowthField:
            if (figure.Playing) PaintGroundGlow(pen, projector, figure.Owner(), 1.45f, Faded(p.BonusGrowth, 0.45f));
            break;
        case BonusFigure::Kind::Ice: PaintIce(pen, projector, figure, style); break;
        case BonusFigure::Kind::PoisonCloud: PaintCloud(pen, projector, figure, style, now); break;
    }
}

}  // namespace cf
