/*
 * Draws one loot object as flat shapes placed by its scene transform. Paint projects the object's
 * position, lays a shadow on the ground beneath it, then sets a second frame at the object's foot
 * and hands over to the painter for its kind. Those painters work in that frame's units, with y =
 * 0 at the foot and y upwards, and depend on it being set. Shapes are layered from back to front,
 * each outline before its fill.
 */
#include "game/map/presentation/LootPainter.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/LootFigure.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"

namespace cf {

namespace {

void PaintChest(ShapePen& pen, const LootFigure& figure, const BattleDrawStyle& style, float outline) {
    const BattlePalette& p = style.Palette;
    const Color dark = ColorBlend::Lerp(p.LootWood, p.Outline, 0.35f);
    const std::array<glm::vec2, 4> box{{{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.62f}, {-0.5f, 0.62f}}};
    if (outline > 0.0f) pen.Polygon(box, p.Outline, outline);
    pen.Polygon(box, p.LootWood);
    pen.Stroke({-0.5f, 0.31f}, {0.5f, 0.31f}, 0.06f, dark);
    // Both lids rest on the box's top edge at 0.62. The open one reaches 1.05 in the darker wood,
    // the closed one 0.86 in a lighter tint.
    if (figure.Open) {
        // The lid stands up behind the box, showing the gold inside.
        const std::array<glm::vec2, 4> lid{{{-0.5f, 0.62f}, {0.5f, 0.62f}, {0.42f, 1.05f}, {-0.42f, 1.05f}}};
        if (outline > 0.0f) pen.Polygon(lid, p.Outline, outline);
        pen.Polygon(lid, dark);
        pen.Ellipse({0.0f, 0.64f}, {0.42f, 0.1f}, p.LootMetal);
    } else {
        const std::array<glm::vec2, 4> lid{{{-0.5f, 0.62f}, {0.5f, 0.62f}, {0.4f, 0.86f}, {-0.4f, 0.86f}}};
        if (outline > 0.0f) pen.Polygon(lid, p.Outline, outline);
        pen.Polygon(lid, ColorBlend::Lerp(p.LootWood, Colors::White, 0.12f));
    }
    // Drawn after the lid so that the bands cross it when closed, ending at 0.84 just under its
    // top of 0.86. With the lid up they stop at 0.6, within the box.
    pen.Stroke({-0.28f, 0.02f}, {-0.28f, figure.Open ? 0.6f : 0.84f}, 0.08f, p.LootMetal);
    pen.Stroke({0.28f, 0.02f}, {0.28f, figure.Open ? 0.6f : 0.84f}, 0.08f, p.LootMetal);
    // Spans 0.46 to 0.66, straddling the seam between box and lid, and comes last to lie over
    // both.
    const std::array<glm::vec2, 4> lock{{{-0.09f, 0.46f}, {0.09f, 0.46f}, {0.09f, 0.66f}, {-0.09f, 0.66f}}};
    pen.Polygon(lock, p.LootMetal);
}

void PaintPouch(ShapePen& pen, const BattleDrawStyle& style, float outline) {
    const BattlePalette& p = style.Palette;
    if (outline > 0.0f) {
        pen.Ellipse({0.0f, 0.34f}, {0.44f, 0.36f}, p.Outline, outline);
        pen.Triangle({-0.16f, 0.62f}, {0.16f, 0.62f}, {0.0f, 0.78f}, p.Outline, outline);
    }
    pen.Ellipse({0.0f, 0.34f}, {0.44f, 0.36f}, p.LootCloth);
    // The neck is a triangle standing on its point: wide at 0.86 and narrowing to 0.64, with the
    // cord tied across near the narrow end at 0.66.
    pen.Triangle({-0.2f, 0.86f}, {0.2f, 0.86f}, {0.0f, 0.64f}, p.LootCloth);
    pen.Stroke({-0.16f, 0.66f}, {0.16f, 0.66f}, 0.07f, p.LootCord);
    pen.Ellipse({0.0f, 0.34f}, {0.14f, 0.14f}, p.LootMetal);
}

void PaintCoin(ShapePen& pen, const BattleDrawStyle& style, float outline) {
    const BattlePalette& p = style.Palette;
    if (outline > 0.0f) pen.Ellipse({0.0f, 0.36f}, {0.36f, 0.36f}, p.Outline, outline);
    pen.Ellipse({0.0f, 0.36f}, {0.36f, 0.36f}, p.LootCord);
    // The smaller disc leaves a ring of the darker one showing. Sitting 0.01 higher, it makes that
    // ring slightly thicker at the bottom.
    pen.Ellipse({0.0f, 0.37f}, {0.3f, 0.3f}, p.LootMetal);
    pen.Stroke({0.0f, 0.24f}, {0.0f, 0.5f}, 0.08f, ColorBlend::Lerp(p.LootMetal, p.LootCord, 0.4f));
}

}  // namespace

void LootPainter::Paint(ShapePen& pen, const ScreenProjector& projector, const LootFigure& figure,
                        const BattleDrawStyle& style) {
    const SceneObject& object = figure.Owner();
    const glm::vec3 scale = object.LossyScale();
    // Loot shrunk to almost nothing is skipped, shadow included.
    if (scale.x <= 1e-3f || scale.y <= 1e-3f) return;
    const glm::vec3 position = object.Position();
    const glm::vec3 foot = projector.ProjectUpright(position);
    if (foot.z <= 0.0f) return;
    // The shake turns it about the view's axis as a tilt; the hop lifts it off its shadow.
    const glm::vec3 euler = glm::eulerAngles(object.LocalRotation());
    // Half of the turn about y is added to the turn about z, since a flat figure can only tilt.
    // For example, 0.1 about z and 0.2 about y give a tilt of 0.2 radians.
    const float tilt = euler.z + 0.5f * euler.y;
    const float unit = SIZE * projector.PixelsPerUnit(position);
    // Projects the point at height zero below the object, so the shadow stays on the ground while
    // the figure hops.
    const glm::vec3 ground = projector.ProjectUpright({position.x, 0.0f, position.z});
    // The shadow follows the width scale alone, flattened to 0.35 of it and never tilted. It must
    // be painted before the next call replaces this frame with the figure's own.
    pen.SetUprightFrame({ground.x, ground.y}, unit, {scale.x, scale.x * 0.35f}, 0.0f);
    pen.Ellipse({0.0f, 0.0f}, {0.55f, 0.55f}, style.Palette.Shadow);
    pen.SetUprightFrame({foot.x, foot.y}, unit, {scale.x, scale.y}, tilt);
    const float outline = style.Outline;
    switch (figure.GetKind()) {
        // Only the chest's painter needs the figure itself, to read Open.
        case LootFigure::Kind::Chest: PaintChest(pen, figure, style, outline); break;
        case LootFigure::Kind::Pouch: PaintPouch(pen, style, outline); break;
        case LootFigure::Kind::Coin: PaintCoin(pen, style, outline); break;
    }
}

}  // namespace cf
