#include "game/map/presentation/BattleRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"
#include "engine/scene/Orientation.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "game/control/presentation/ArrowPainter.h"
#include "game/control/OutcomePreview.h"
#include "game/control/SelectionData.h"
#include "game/control/presentation/ArrowsPresenter.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/CellPainter.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/map/presentation/TeamMarkPainter.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/LevelViews.h"
#include "game/map/presentation/MapCellPresenter.h"
#include "game/map/presentation/ObstaclesView.h"
#include "game/map/presentation/BonusFigure.h"
#include "game/map/presentation/BonusPainter.h"
#include "game/map/presentation/LootFigure.h"
#include "game/map/presentation/LootPainter.h"
#include "game/map/presentation/ParticlePainter.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/UnitState.h"
#include "game/units/presentation/FallenBodies.h"
#include "game/units/presentation/IMutantBodyLook.h"
#include "game/units/presentation/MutantBodyPainter.h"
#include "game/units/presentation/MutantGrowthView.h"

namespace cf {

namespace {

constexpr float PATTERN_SPACING = 1.6f;     // world units between the ground's dots
constexpr float PATTERN_DOT = 0.08f;        // world units
constexpr float PATTERN_REACH = 40.0f;      // world units: how far the dots go where the view sees no ground
constexpr std::size_t PATTERN_MAX_DOTS = 600;
constexpr float UNIT_SHADOW = 0.42f;        // of the body's height
constexpr float UNIT_SHADOW_FEATHER = 7.0f; // pixels at the reference width
// A particle over a stack (an emoji, a hit) draws in front of it rather than flickering.
constexpr float PARTICLE_DEPTH_BIAS = 0.05f;
constexpr float SQUASH_STEP = 0.04f;
constexpr float BODY_WIDTH = 1.08f;
constexpr float TILT_STEP = 0.15f;    // radians between the tilts bodies are painted at
constexpr float BUCKET_HOLD = 3.0f;   // pixels a body may grow or shrink before its sprite changes   // the widest body, in body heights
// New sprites a frame paints before bodies that change their look wait a frame in their last one.
constexpr std::size_t PAINTS_PER_FRAME = 2;
// New particle sprites a frame paints; the rest are drawn as shapes that frame.
constexpr std::size_t SMALL_PAINTS_PER_FRAME = 6;
// Cell areas a frame paints in their new colour; the rest are tinted copies that frame.
constexpr std::size_t AREA_PAINTS_PER_FRAME = 8;
constexpr float PREVIEW_SIZE = 1.15f;  // of the power label's size
constexpr float PREVIEW_GAP = 4.0f;    // pixels at the reference width between the preview and the label
constexpr std::uint32_t NO_TEXT = 0xFFFFFFFFu;  // a label whose number came with its sprite  // bodies' squash comes in steps, one sprite each

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

// Pixels round a label's pill in its sprite, for the outline and the soft edge.
float LabelMargin(const BattleDrawStyle& style) { return style.Outline + 2.0f; }

// The box, in whole pixels, that holds a `size` box turned by `tilt` radians (clockwise on the
// screen) about `pivot`; `pivot` becomes the turning point's place in the new box.
void TurnedBox(float tilt, glm::ivec2& size, glm::vec2& pivot) {
    const float c = std::cos(tilt);
    const float s = std::sin(tilt);
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), glm::vec2(0.0f, size.y), glm::vec2(size)}) {
        const glm::vec2 p = corner - pivot;
        const glm::vec2 turned(p.x * c - p.y * s, p.x * s + p.y * c);
        low = glm::min(low, turned);
        high = glm::max(high, turned);
    }
    pivot = glm::ceil(-low);
    size = glm::ivec2(glm::ceil(pivot + high));
}

// The part of the ground the view sees, as an x, z box; from the rays through the corners.
std::array<float, 4> GroundBounds(const ScreenProjector& projector) {
    const Camera& camera = projector.GetCamera();
    const glm::vec2 size(camera.ScreenSize());
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), glm::vec2(0.0f, size.y), size}) {
        const Ray ray = camera.ScreenPointToRay(corner);
        const auto hit = ray.HitGround();
        glm::vec3 point = hit ? *hit : ray.At(PATTERN_REACH);
        if (glm::distance(point, ray.Origin) > PATTERN_REACH) point = ray.At(PATTERN_REACH);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minZ = std::min(minZ, point.z);
        maxZ = std::max(maxZ, point.z);
    }
    return {minX, maxX, minZ, maxZ};
}

}  // namespace

BattleRenderer::BattleRenderer(const LevelViews& views, const ParticleSystem& particles, const FallenBodies& fallen,
                               ArrowsPresenter& arrows, const BattlePalette& palette, const Time& time)
    : _views(views), _particles(particles), _fallen(fallen), _arrows(arrows), _palette(palette), _time(time) {
    _sprites.SetPaintBudget(PAINTS_PER_FRAME);
    _tinted.SetPaintBudget(SMALL_PAINTS_PER_FRAME);
    _areas.SetPaintBudget(AREA_PAINTS_PER_FRAME);
    _items.reserve(1024);
    _labelMeasures.reserve(64);
    _labels.reserve(64);
    _labelCells.reserve(64);
    _previewMarches.reserve(16);
}

void BattleRenderer::Draw(Renderer& renderer, TextRenderer* text, const Camera& camera) {
    const ScreenProjector projector(camera, renderer.OutputSize());
    // The reference picture's width on a portrait screen; a wider screen is framed to fit the
    // map, and its outlines and labels, like the interface, follow the height.
    const glm::vec2 output = projector.OutputSize();
    const float pixelScale = std::min(output.x / REFERENCE_WIDTH, output.y / REFERENCE_HEIGHT);
    const BattleDrawStyle style{_palette, _outline ? OUTLINE_WIDTH * pixelScale : 0.0f, pixelScale};
    ShapePen& pen = _pen;
    pen.Bind(renderer.Shapes());
    _target = &renderer;
    _useSprites = _spritesEnabled && SpriteCache::Supported(renderer);
    _sprites.NextFrame();
    _tinted.NextFrame();
    _areas.NextFrame();
    _arrows.Refresh(camera);

    DrawGround(projector);
    DrawFlat(pen, projector, style);
    // On the ground, under the stacks: an arrow comes out from behind its attacker.
    for (const CellArrow& arrow : _arrows.Container().Arrows()) ArrowPainter::Paint(pen, projector, arrow, style);
    DrawStanding(pen, projector, style);
    _labels.clear();
    _labelCells.clear();
    _preview.reset();
    if (text && text->HasFont()) {
        DrawLabels(renderer, *text, projector, style);
        if (_previewShown) DrawOutcomePreview(*text, style);
    }
    pen.Bind(renderer.Shapes());
    for (const Particle& particle : _particles.Particles()) {
        if (particle.Shape == ParticleShape::Emoji) DrawParticle(pen, projector, particle, style);
    }
}

void BattleRenderer::DrawGround(const ScreenProjector& projector) {
    if (!_useSprites) {
        PaintGround(_target->Shapes(), projector);
        return;
    }
    // The ground only changes when the camera or the picture does.
    const Camera& camera = projector.GetCamera();
    const SceneObject& eye = camera.Owner();
    const glm::vec3 position = eye.Position();
    const glm::quat rotation = eye.Rotation();
    const glm::ivec2 size(projector.OutputSize());
    SpriteKey key(1);
    for (float value : {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z,
                        camera.FieldOfView, camera.OrthographicSize, camera.LensShift.x, camera.LensShift.y})
        key.AddFloat(value);
    key.Add(static_cast<std::uint64_t>(size.x)).Add(static_cast<std::uint64_t>(size.y)).Add(camera.Orthographic ? 1 : 0);
    // One ground at a time: a moving camera makes a new one, as large as the screen, every frame.
    if (_groundKey != 0 && _groundKey != key.Value()) _sprites.Drop(_groundKey);
    _groundKey = key.Value();
    const Texture* ground = _sprites.GetShapes(
        *_target, key.Value(), size, [&](ShapeBatch& into) { PaintGround(into, projector); }, true);
    if (ground)
        _target->DrawTexture(*ground, {SDL_FRect{0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)}});
    else
        PaintGround(_target->Shapes(), projector);
}

void BattleRenderer::PaintGround(ShapeBatch& batch, const ScreenProjector& projector) {
    const glm::vec2 size = projector.OutputSize();
    const std::array<ColoredVertex, 6> gradient{{{{0.0f, 0.0f}, _palette.GroundTop},
                                                 {{size.x, 0.0f}, _palette.GroundTop},
                                                 {{size.x, size.y}, _palette.GroundBottom},
                                                 {{0.0f, 0.0f}, _palette.GroundTop},
                                                 {{size.x, size.y}, _palette.GroundBottom},
                                                 {{0.0f, size.y}, _palette.GroundBottom}}};
    batch.AddTriangles(gradient);

    const auto [minX, maxX, minZ, maxZ] = GroundBounds(projector);
    std::size_t dots = 0;
    int row = 0;
    for (float z = std::floor(minZ / PATTERN_SPACING) * PATTERN_SPACING; z <= maxZ; z += PATTERN_SPACING, ++row) {
        const float shift = (row % 2 == 0) ? 0.0f : PATTERN_SPACING * 0.5f;
        for (float x = std::floor(minX / PATTERN_SPACING) * PATTERN_SPACING + shift; x <= maxX; x += PATTERN_SPACING) {
            if (++dots > PATTERN_MAX_DOTS) return;
            const ScreenEllipse dot = projector.GroundCircle({x, 0.0f, z}, PATTERN_DOT);
            if (dot.Depth <= 0.0f || dot.Radii.x < 0.4f) continue;
            batch.FillEllipse(dot.Center, dot.Radii, _palette.GroundPattern);
        }
    }
}

void BattleRenderer::DrawSoftEllipse(ShapePen& pen, const ScreenEllipse& ellipse, Color color, float feather) {
    ShapeBatch& batch = pen.Batch();
    auto paint = [&](ShapeBatch& into, glm::vec2 center, glm::vec2 radii) {
        const float before = into.Feather();
        into.SetFeather(feather);
        into.FillEllipse(center, radii, color);
        into.SetFeather(before);
    };
    if (!_useSprites) {
        paint(batch, ellipse.Center, ellipse.Radii);
        return;
    }
    const glm::vec2 radii = glm::max(glm::round(ellipse.Radii), glm::vec2(1.0f));
    const glm::ivec2 size(glm::ceil(2.0f * (radii + feather) + 4.0f));
    const glm::vec2 middle = glm::vec2(size) * 0.5f;
    const std::uint64_t key = SpriteKey(2).AddPixels(radii.x).AddPixels(radii.y).AddPixels(feather).AddColor(color).Value();
    const Texture* sprite =
        _sprites.GetShapes(*_target, key, size, [&](ShapeBatch& into) { paint(into, middle, radii); });
    if (!sprite) return paint(batch, ellipse.Center, ellipse.Radii);
    const glm::vec2 corner = glm::round(ellipse.Center - middle);
    _target->DrawTexture(*sprite, {SDL_FRect{corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)}});
}

void BattleRenderer::DrawPlinth(ShapePen& pen, const ScreenProjector& projector, const MapCellPresenter& cell,
                                const BattleDrawStyle& style) {
    const MapCell& model = *cell.Cell();
    CellPainter::Plinth plinth = CellPainter::PlinthOf(projector, model);
    if (plinth.Bottom.Depth <= 0.0f) return;
    CellPainter::PaintRing(pen, projector, cell, style);
    const Color base = ShownBase(cell);
    const std::optional<TeamID> mark = _markers ? std::optional<TeamID>(cell.ShownOwner()) : std::nullopt;
    if (!_useSprites) return CellPainter::PaintPlinth(pen, plinth, base, ShownArea(cell), style, mark);
    // The cell's shadow comes in its sprite: one copy instead of two, and no shadow pixels
    // blended only to be covered by the plinth.
    ScreenEllipse shadow =
        CellPainter::Shadow(projector, MapCellReads::Position(model), MapCellReads::HitRadius(model));
    const float feather = CellPainter::ShadowFeather(style);
    const float margin = style.Outline + 3.0f;
    const glm::vec2 low = glm::min(glm::min(plinth.Bottom.Center - plinth.Bottom.Radii, plinth.Top.Center - plinth.Top.Radii) - margin,
                                   shadow.Center - shadow.Radii - feather);
    const glm::vec2 high = glm::max(glm::max(plinth.Bottom.Center + plinth.Bottom.Radii, plinth.Top.Center + plinth.Top.Radii) + margin,
                                    shadow.Center + shadow.Radii + feather);
    const glm::vec2 corner = glm::floor(low);
    const glm::ivec2 size(glm::ceil(high - corner));
    CellPainter::Plinth local = plinth;
    local.Bottom.Center -= corner;
    local.Top.Center -= corner;
    shadow.Center -= corner;
    SpriteKey key(3);
    for (float value : {local.Bottom.Center.x, local.Bottom.Center.y, local.Bottom.Radii.x, local.Bottom.Radii.y,
                        local.Top.Center.x, local.Top.Center.y, local.Top.Radii.x, local.Top.Radii.y, shadow.Center.x,
                        shadow.Center.y, shadow.Radii.x, shadow.Radii.y, style.Outline})
        key.AddPixels(value);
    key.AddColor(base).AddColor(style.Palette.Shadow);
    const Texture* sprite = _sprites.GetShapes(*_target, key.Value(), size, [&](ShapeBatch& batch) {
        const float before = batch.Feather();
        batch.SetFeather(feather);
        batch.FillEllipse(shadow.Center, shadow.Radii, style.Palette.Shadow);
        batch.SetFeather(before);
        _spritePen.Bind(batch);
        CellPainter::PaintPlinthBody(_spritePen, local, base, style);
    });
    const Color area = ShownArea(cell);
    if (!sprite) return CellPainter::PaintPlinth(pen, plinth, base, area, style, mark);
    _target->DrawTexture(*sprite, {SDL_FRect{corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)}});
    DrawArea(pen, plinth.Top, area);
    if (mark) DrawMark(pen, plinth.Top, *mark, TeamMarkPainter::On(area));
}

// Like the area, the mark is a white picture tinted as it is copied: its shade follows the
// area's colour.
void BattleRenderer::DrawMark(ShapePen& pen, const ScreenEllipse& top, TeamID team, Color color) {
    constexpr float MARGIN = 2.0f;  // pixels round the mark for its soft edge
    const glm::vec2 center = CellPainter::MarkCenter(top);
    const glm::vec2 reach = top.Radii * TeamMarkPainter::PLINTH_SIZE + MARGIN;
    const glm::vec2 corner = glm::floor(center - reach);
    const glm::ivec2 size(glm::ceil(center + reach - corner));
    ScreenEllipse local = top;
    local.Center -= corner;
    const std::uint64_t key = SpriteKey(7)
                                  .Add(static_cast<std::uint64_t>(team))
                                  .AddPixels(local.Center.x)
                                  .AddPixels(local.Center.y)
                                  .AddPixels(top.Radii.x)
                                  .AddPixels(top.Radii.y)
                                  .Value();
    const Texture* sprite = _tinted.GetShapes(*_target, key, size, [&](ShapeBatch& into) {
        _spritePen.Bind(into);
        CellPainter::PaintMark(_spritePen, local, team, Colors::White);
    });
    if (!sprite) return CellPainter::PaintMark(pen, top, team, color);
    _target->DrawTexture(*sprite, {SDL_FRect{corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)}, color});
}

// The area's colour follows every troop the cell gains. A software renderer copies a tinted
// picture several times slower than a plain one, so the area is painted in its colour (cheap,
// on the processor) and copied plainly; in a frame whose paints for areas are spent, a white
// picture of the area tinted as it is copied stands in.
void BattleRenderer::DrawArea(ShapePen& pen, const ScreenEllipse& top, Color area) {
    constexpr float MARGIN = 3.0f;  // pixels round the area for its soft edge
    const glm::vec2 reach = top.Radii * CellPainter::AREA_SHARE + MARGIN;
    const glm::vec2 corner = glm::floor(top.Center - reach);
    const glm::ivec2 size(glm::ceil(top.Center + reach - corner));
    const glm::vec2 local = top.Center - corner;
    // A see-through area would show its own inner ellipse over the outer one in a copy.
    if (area.A != 255) return CellPainter::PaintArea(pen.Batch(), top.Center, top.Radii, area);
    SpriteKey shape(6);
    shape.AddPixels(local.x).AddPixels(local.y).AddPixels(top.Radii.x).AddPixels(top.Radii.y);
    auto paintIn = [&](Color color) {
        return [&, color](ShapeBatch& into) { CellPainter::PaintArea(into, local, top.Radii, color); };
    };
    Color tint = Colors::White;
    const Texture* sprite = _areas.TryGetShapes(*_target, SpriteKey(shape).AddColor(area).Value(), size, paintIn(area));
    if (!sprite) {
        sprite = _tinted.GetShapes(*_target, shape.Value(), size, paintIn(Colors::White));
        tint = area;
    }
    if (!sprite) return CellPainter::PaintArea(pen.Batch(), top.Center, top.Radii, area);
    _target->DrawTexture(*sprite, {SDL_FRect{corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)}, tint});
}

void BattleRenderer::DrawBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body, bool rotate,
                              const BattleDrawStyle& style, MutantGrowthView::DrawnSprite* last) {
    if (!_useSprites) {
        BodyPaint posed = body;
        if (!rotate) posed.Pose.Tilt = 0.0f;
        return MutantBodyPainter::Paint(pen, feet, height, posed, style.Palette, style.Outline * body.Opacity);
    }
    if (height < 2.0f || body.Opacity <= 0.0f) return;
    // One sprite per look, squash included, so that it is copied without scaling (a scaled copy
    // costs a software renderer several times a plain one); the lift is applied when it is
    // copied.
    float bucket = std::max(8.0f, std::round(height * 0.25f) * 4.0f);
    // A stack walking across the depth of the picture keeps its size a little longer, so it
    // does not flip between two sprites at a bucket's edge.
    if (last && std::abs(last->Height - height) <= BUCKET_HOLD) bucket = last->Height;
    BodyPaint still = body;
    still.Pose = MutantPose{};
    still.Pose.Squash = glm::round(body.Pose.Squash / SQUASH_STEP) * SQUASH_STEP;
    still.Pose.Look = std::round(body.Pose.Look * 2.0f) * 0.5f;
    still.Pose.EyesClosed = body.Pose.EyesClosed;
    const bool leftUp = body.Pose.FootLift.x > 0.03f;
    const bool rightUp = body.Pose.FootLift.y > 0.03f;
    still.Pose.FootLift = {leftUp ? 0.07f : 0.0f, rightUp ? 0.07f : 0.0f};
    still.Opacity = 1.0f;
    const float margin = style.Outline + 3.0f;
    // Just the body's own box: every pixel of a sprite is blended each frame.
    const float top = (body.Look ? body.Look->Top() : MutantBodyPainter::TopOf(body.Kind)) + 0.03f;
    const float below = 0.03f;
    const float width = body.Look ? body.Look->Width() : BODY_WIDTH;
    glm::ivec2 size(static_cast<int>(std::ceil(bucket * width * still.Pose.Squash.x + 2.0f * margin)),
                          static_cast<int>(std::ceil(bucket * (top + below) * still.Pose.Squash.y + 2.0f * margin)));
    glm::vec2 pivot(std::floor(static_cast<float>(size.x) * 0.5f), std::ceil(margin + bucket * top * still.Pose.Squash.y));
    // A turned copy costs a software renderer several times a plain one, so the few bodies that
    // tumble or dance have their tilt, in steps, painted into their sprites.
    const float tiltSteps = rotate ? std::round(body.Pose.Tilt / TILT_STEP) : 0.0f;
    if (tiltSteps != 0.0f) {
        still.Pose.Tilt = tiltSteps * TILT_STEP;
        TurnedBox(still.Pose.Tilt, size, pivot);
    }
    const std::uint64_t identity = SpriteKey(4)
                                       .Add(static_cast<std::uint64_t>(body.Kind))
                                       .Add(body.Look ? body.Look->LookKey() : 0u)
                                       .Add(static_cast<std::uint64_t>(body.Face))
                                       .AddColor(body.Fill)
                                       .Value();
    const std::uint64_t key = SpriteKey(4)
                                  .Add(identity)
                                  .AddPixels(bucket)
                                  .AddPixels(style.Outline)
                                  .AddPixels(still.Pose.Squash.x * 100.0f)
                                  .AddPixels(still.Pose.Squash.y * 100.0f)
                                  .Add(static_cast<std::uint64_t>(std::lround(still.Pose.Look * 2.0f) + 8))
                                  .Add((leftUp ? 1u : 0u) | (rightUp ? 2u : 0u) | (still.Pose.EyesClosed ? 4u : 0u))
                                  .Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(tiltSteps)))
                                  .Add(body.Mark ? static_cast<std::uint64_t>(*body.Mark) + 1 : 0)
                                  .Value();
    auto paint = [&](ShapeBatch& into) {
        _spritePen.Bind(into);
        MutantBodyPainter::Paint(_spritePen, pivot, bucket, still, style.Palette, style.Outline);
    };
    // A body with a sprite of its own look to stand in may wait for its new pose's sprite while
    // the frame's paints are spent; a new body is painted at once.
    const bool canWait = last && last->Key != 0 && last->Identity == identity;
    const Texture* sprite =
        canWait ? _sprites.TryGetShapes(*_target, key, size, paint) : _sprites.GetShapes(*_target, key, size, paint);
    if (!sprite && canWait) {
        if ((sprite = _sprites.Find(*_target, last->Key))) {
            size = last->Size;
            pivot = last->Pivot;
        } else {
            sprite = _sprites.GetShapes(*_target, key, size, paint);
        }
    } else if (sprite && last) {
        *last = {bucket, key, identity, size, pivot};
    }
    if (!sprite) return;
    const glm::vec2 anchor = glm::round(feet + glm::vec2(body.Pose.Offset.x, -body.Pose.Offset.y) * height);
    TextureDraw draw;
    draw.Destination = SDL_FRect{anchor.x - pivot.x, anchor.y - pivot.y, static_cast<float>(size.x), static_cast<float>(size.y)};
    draw.Tint = Colors::White.Faded(body.Opacity);
    _target->DrawTexture(*sprite, draw);
}

void BattleRenderer::PaintPill(ShapeBatch& batch, glm::vec2 topLeft, glm::vec2 size, Color fill,
                               const BattleDrawStyle& style) {
    if (style.Outline > 0.0f)
        batch.FillRoundedRect(topLeft - glm::vec2(style.Outline), size + glm::vec2(style.Outline * 2.0f),
                              size.y * 0.5f + style.Outline, style.Palette.Outline);
    batch.FillRoundedRect(topLeft, size, size.y * 0.5f, fill);
    batch.FillRoundedRect(topLeft + glm::vec2(size.y * 0.25f, 2.0f * style.PixelScale),
                          glm::vec2(size.x - size.y * 0.5f, size.y * 0.3f), size.y * 0.15f, Color{255, 255, 255, 45});
}

void BattleRenderer::SortFarFirst() {
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.Depth > b.Depth; });
}

void BattleRenderer::DrawFlat(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style) {
    const auto& cells = _views.Cells();
    for (const MapCellPresenter* cell : cells) {
        // Sprites bring their cell's shadow with them.
        if (!cell->Cell() || _useSprites) continue;
        const MapCell& model = *cell->Cell();
        const ScreenEllipse shadow =
            CellPainter::Shadow(projector, MapCellReads::Position(model), MapCellReads::HitRadius(model));
        if (shadow.Depth > 0.0f) DrawSoftEllipse(pen, shadow, style.Palette.Shadow, CellPainter::ShadowFeather(style));
    }
    if (const ObstaclesView* obstacles = _views.Obstacles()) {
        for (const ObstacleBlock& block : obstacles->Blocks()) ObstaclesView::PaintShadow(pen, projector, block, style);
    }

    _items.clear();
    for (std::uint32_t i = 0; i < cells.size(); ++i) {
        if (cells[i]->Cell())
            _items.push_back({projector.Project(MapCellReads::Position(*cells[i]->Cell())).z, ItemKind::Cell, i});
    }
    SortFarFirst();
    for (const Item& item : _items) DrawPlinth(pen, projector, *cells[item.Index], style);

    for (const Particle& particle : _particles.Particles()) {
        if (particle.Shape == ParticleShape::GroundRing) ParticlePainter::Paint(pen, projector, particle, style);
    }
    DrawUnitShadows(pen, projector, style);
}

void BattleRenderer::DrawUnitShadows(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style) {
    const float feather = UNIT_SHADOW_FEATHER * style.PixelScale;
    auto shadow = [&](const glm::vec3& feet, float height, float opacity) {
        if (height <= 0.01f || opacity <= 0.0f) return;
        // A body in the air casts a smaller, paler shadow.
        const float lift = std::clamp(1.0f - feet.y / (height * 1.5f), 0.3f, 1.0f);
        const ScreenEllipse e = projector.GroundCircle({feet.x, 0.0f, feet.z}, height * UNIT_SHADOW * lift);
        // Paleness in steps, so shadows share their sprites.
        const float shade = std::round(opacity * lift * 8.0f) / 8.0f;
        if (e.Depth > 0.0f) DrawSoftEllipse(pen, e, style.Palette.Shadow.Faded(shade), feather);
    };
    for (const MutantGrowthView* view : _views.Units()) {
        if (view->HandedOver() || !view->CurrentData() || !view->Unit()) continue;
        shadow(view->Owner().Position(), view->StandingHeight(), 1.0f);
    }
    for (const FallenBody& body : _fallen.Bodies()) shadow(body.Position, body.Height, body.Look.Opacity);
}

void BattleRenderer::DrawStanding(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style) {
    _items.clear();
    const auto& units = _views.Units();
    for (std::uint32_t i = 0; i < units.size(); ++i) {
        const MutantGrowthView& view = *units[i];
        if (view.HandedOver() || !view.CurrentData() || !view.Unit()) continue;
        _items.push_back({projector.ProjectUpright(view.Owner().Position()).z, ItemKind::Unit, i});
    }
    const auto& fallen = _fallen.Bodies();
    for (std::uint32_t i = 0; i < fallen.size(); ++i)
        _items.push_back({projector.ProjectUpright(fallen[i].Position).z, ItemKind::Fallen, i});
    if (const ObstaclesView* obstacles = _views.Obstacles()) {
        const auto& blocks = obstacles->Blocks();
        for (std::uint32_t i = 0; i < blocks.size(); ++i)
            _items.push_back({projector.Project(ObstaclesView::BlockCenter(blocks[i])).z, ItemKind::Block, i});
    }
    const auto& loot = _views.Loot();
    for (std::uint32_t i = 0; i < loot.size(); ++i) {
        if (loot[i]->Owner().ActiveInHierarchy())
            _items.push_back({projector.ProjectUpright(loot[i]->Owner().Position()).z, ItemKind::Loot, i});
    }
    static const std::vector<const BonusFigure*> noBonuses;
    const auto& bonuses = _views.Bonuses() ? _views.Bonuses()->Figures() : noBonuses;
    for (std::uint32_t i = 0; i < bonuses.size(); ++i) {
        if (!bonuses[i]->Owner().ActiveInHierarchy()) continue;
        // A glow on the ground lies under the stack of its cell.
        const float bias = BonusPainter::IsFlat(*bonuses[i]) ? 1.0f : 0.0f;
        _items.push_back({projector.ProjectUpright(bonuses[i]->Owner().Position()).z + bias, ItemKind::Bonus, i});
    }
    const auto& particles = _particles.Particles();
    for (std::uint32_t i = 0; i < particles.size(); ++i) {
        // Ground rings lie under everything; emoji pop over everything, labels included.
        if (particles[i].Shape != ParticleShape::GroundRing && particles[i].Shape != ParticleShape::Emoji)
            _items.push_back({projector.ProjectUpright(particles[i].Position).z - PARTICLE_DEPTH_BIAS, ItemKind::Particle, i});
    }
    SortFarFirst();
    for (const Item& item : _items) {
        if (item.Depth <= 0.0f) continue;
        switch (item.Kind) {
            case ItemKind::Unit: DrawUnit(pen, projector, item.Index, style); break;
            case ItemKind::Fallen: DrawFallen(pen, projector, item.Index, style); break;
            case ItemKind::Block:
                ObstaclesView::PaintBlock(pen, projector, _views.Obstacles()->Blocks()[item.Index], style);
                break;
            case ItemKind::Particle: DrawParticle(pen, projector, particles[item.Index], style); break;
            case ItemKind::Loot: LootPainter::Paint(pen, projector, *loot[item.Index], style); break;
            case ItemKind::Bonus:
                BonusPainter::Paint(pen, projector, *bonuses[item.Index], style, _time.Now(Clock::Game));
                break;
            case ItemKind::Cell: break;
        }
    }
}

void BattleRenderer::DrawUnit(ShapePen& pen, const ScreenProjector& projector, std::uint32_t index,
                              const BattleDrawStyle& style) {
    MutantGrowthView& view = *_views.Units()[index];
    const SceneObject& object = view.Owner();
    const glm::vec3 position = object.Position();
    const glm::vec3 scale = object.LossyScale();
    if (scale.y <= 1e-3f) return;
    const glm::vec3 feet = projector.ProjectUpright(position);
    const glm::vec3 ahead = projector.ProjectUpright(position + object.Rotation() * LOCAL_FORWARD * 0.5f);
    BodyPaint body;
    body.Kind = view.CurrentData()->View.Kind;
    body.Look = view.BodyLook();
    body.Fill = view.BodyColor();
    body.Face = view.Face();
    body.Pose = view.Animator().Pose(_time.Now(Clock::Game), static_cast<float>(_time.Delta(Clock::Game)),
                                     Flat(ahead) - Flat(feet));
    body.Pose.Squash.x *= scale.x / scale.y;
    MarkBody(body, view.Unit()->Owner());
    const float height = view.StandingHeight() * projector.PixelsPerUnit(position);
    DrawBody(pen, Flat(feet), height, body, view.Unit()->State() == UnitState::Dance, style, &view.LastSprite);
}

void BattleRenderer::DrawFallen(ShapePen& pen, const ScreenProjector& projector, std::uint32_t index,
                                const BattleDrawStyle& style) {
    const FallenBody& fallen = _fallen.Bodies()[index];
    const glm::vec3 feet = projector.ProjectUpright(fallen.Position);
    const glm::vec3 pushed = projector.Project(fallen.Position + fallen.Kick);
    BodyPaint body = fallen.Look;
    // It falls towards the side of the picture it was pushed to.
    body.Pose.Tilt = pushed.x >= feet.x ? fallen.Angle : -fallen.Angle;
    MarkBody(body, std::nullopt);
    const float height = fallen.Height * projector.PixelsPerUnit(fallen.Position);
    DrawBody(pen, Flat(feet), height, body, true, style);
}

// Upright particles come and go by the dozen, each a few soft-edged triangles a software
// renderer fills slowly: as sprites, in steps of half a pixel of size and of a few degrees of
// turn, tinted by their colour and fade. Sparks (streaks along their motion) and ground rings
// stay shapes, as does a particle whose sprite this frame has no paint left for.
void BattleRenderer::DrawParticle(ShapePen& pen, const ScreenProjector& projector, const Particle& particle,
                                  const BattleDrawStyle& style) {
    constexpr float QUARTER_TURN = 1.5707963f;
    constexpr float TURN_STEP = QUARTER_TURN / 12.0f;  // 7.5 degrees
    const ParticleShape shape = particle.Shape;
    if (!_useSprites || shape == ParticleShape::Spark || shape == ParticleShape::GroundRing)
        return ParticlePainter::Paint(pen, projector, particle, style);
    const ParticlePainter::Placement place = ParticlePainter::Place(projector, particle);
    if (!place.Visible) return;
    const bool emoji = shape == ParticleShape::Emoji;
    if (emoji && (place.Radius < 1.0f || place.Opacity <= 0.0f)) return;
    const float radius = std::max(0.5f, std::round(place.Radius * 2.0f) * 0.5f);
    // A four-pointed sparkle looks the same a quarter turn on; dots and puffs are round.
    float angle = 0.0f;
    if (shape == ParticleShape::Sparkle)
        angle = std::round(std::fmod(std::fmod(particle.Angle, QUARTER_TURN) + QUARTER_TURN, QUARTER_TURN) / TURN_STEP) * TURN_STEP;
    if (emoji) angle = std::round(particle.Angle / TURN_STEP) * TURN_STEP;
    float reach = radius + 2.0f;
    if (shape == ParticleShape::Sparkle) reach = radius * 1.6f + 2.0f;
    if (shape == ParticleShape::Puff) reach = radius + 5.0f * style.PixelScale + 2.0f;
    if (emoji) reach = radius * 1.3f + style.Outline + 2.0f;
    const glm::ivec2 size(static_cast<int>(std::ceil(reach * 2.0f)));
    const glm::vec2 middle = glm::vec2(size) * 0.5f;
    const std::uint64_t key = SpriteKey(7)
                                  .Add(static_cast<std::uint64_t>(shape))
                                  .Add(emoji ? static_cast<std::uint64_t>(particle.Emoji) : 0u)
                                  .AddPixels(radius)
                                  .AddFloat(angle)
                                  .AddPixels(style.PixelScale * 100.0f)
                                  .AddPixels(style.Outline)
                                  .Value();
    // Dots, sparkles and puffs are painted white and take their colour from the tint; an emoji
    // keeps its colours and takes only its fade.
    const Texture* sprite = _tinted.TryGetShapes(*_target, key, size, [&](ShapeBatch& into) {
        _spritePen.Bind(into);
        ParticlePainter::PaintUpright(_spritePen, particle, middle, radius, angle, Colors::White, 1.0f, style);
    });
    if (!sprite) return ParticlePainter::Paint(pen, projector, particle, style);
    const glm::vec2 corner = glm::round(place.At - middle);
    const Color tint = emoji ? Colors::White.Faded(place.Opacity) : particle.Fill.Faded(place.Opacity);
    _target->DrawTexture(*sprite, {SDL_FRect{corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)}, tint});
}

glm::vec2 BattleRenderer::PillSize(glm::ivec2 measured, const BattleDrawStyle& style) {
    const glm::vec2 size = glm::vec2(measured) + glm::vec2(18.0f, 2.0f) * style.PixelScale;
    return {std::max(size.x, size.y * 1.25f), size.y};
}

// The pill and its number as one sprite: one copy a frame instead of three.
const Texture* BattleRenderer::LabelSprite(Renderer& renderer, TextRenderer& text, const LabelLook& look,
                                           const TextStyle& label, const BattleDrawStyle& style, bool ahead) {
    const float margin = LabelMargin(style);
    const glm::ivec2 box(glm::ceil(look.Pill + 2.0f * margin));
    const std::uint64_t key = SpriteKey(5)
                                  .Add(std::hash<std::string_view>{}(look.Text))
                                  .Add(static_cast<std::uint64_t>(label.Size))
                                  .AddPixels(look.Pill.x)
                                  .AddPixels(look.Pill.y)
                                  .AddPixels(style.Outline)
                                  .AddColor(look.Fill)
                                  .AddColor(label.Fill)
                                  .AddColor(label.OutlineColor)
                                  .Value();
    auto paint = [&](Renderer& into) {
        PaintPill(into.Shapes(), glm::vec2(margin), look.Pill, look.Fill, style);
        into.Flush();
        text.Draw(look.Text, label, glm::vec2(margin) + look.Pill * 0.5f, {0.5f, 0.5f});
    };
    return ahead ? _sprites.TryGet(renderer, key, box, paint) : _sprites.Get(renderer, key, box, paint);
}

// A growing cell's next number is painted ahead, within the frame's budget, so that the growth
// tick finds its label ready instead of paying for a new text and pill then.
void BattleRenderer::PaintNextLabel(Renderer& renderer, TextRenderer& text, const MapCellPresenter& cell,
                                    LabelMeasure& measure, const TextStyle& label, const BattleDrawStyle& style) {
    if (measure.NextReady || _sprites.BudgetSpent()) return;
    const MutantUnit* unit = cell.CurrentUnit();
    if (!unit) return;
    const std::string next = std::to_string(unit->Power.Value() + 1);
    const LabelLook look{next, PillSize(text.Measure(next, label), style), ColorBlend::Darker(ShownBase(cell), 0.18f)};
    measure.NextReady = LabelSprite(renderer, text, look, label, style, true) != nullptr;
}

void BattleRenderer::DrawLabels(Renderer& renderer, TextRenderer& text, const ScreenProjector& projector,
                                const BattleDrawStyle& style) {
    const auto& cells = _views.Cells();
    _labelMeasures.resize(cells.size());
    TextStyle label;
    label.Size = std::max(8, static_cast<int>(std::lround(LABEL_SIZE * style.PixelScale)));
    label.Fill = style.Palette.LabelText;
    label.Outline = std::max(1, static_cast<int>(std::lround(2.0f * style.PixelScale)));
    label.OutlineColor = style.Palette.LabelOutline;

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const MapCellPresenter& cell = *cells[i];
        if (!cell.Cell() || cell.LabelText().empty()) continue;
        LabelMeasure& measure = _labelMeasures[i];
        if (measure.Version != cell.LabelVersion() || measure.Size != label.Size || measure.Measured.x == 0) {
            measure = {cell.LabelVersion(), label.Size, text.Measure(cell.LabelText(), label)};
        }
        float head = MutantGrowthView::BODY_HEIGHT;
        if (MutantUnit* unit = cell.CurrentUnit()) {
            if (const auto* view = unit->Object().GetComponent<MutantGrowthView>()) head = view->TopHeight();
        }
        const glm::vec3 above = WORLD_UP * (head + LABEL_CLEARANCE);
        const glm::vec3 anchor = projector.ProjectUpright(MapCellReads::Position(*cell.Cell()) + above);
        if (anchor.z <= 0.0f) continue;
        const glm::vec2 pill = PillSize(measure.Measured, style);
        const glm::vec2 topLeft = glm::round(Flat(anchor) - pill * 0.5f);
        const Color fill = ColorBlend::Darker(ShownBase(cell), 0.18f);
        _labels.push_back({cell.Cell(), SDL_FRect{topLeft.x, topLeft.y, pill.x, pill.y}});
        _labelCells.push_back(static_cast<std::uint32_t>(i));
        if (!_useSprites) {
            PaintPill(renderer.Shapes(), topLeft, pill, fill, style);
            continue;
        }
        const Texture* sprite = LabelSprite(renderer, text, {cell.LabelText(), pill, fill}, label, style, false);
        if (sprite) {
            const float margin = LabelMargin(style);
            renderer.DrawTexture(*sprite, {SDL_FRect{topLeft.x - margin, topLeft.y - margin,
                                                     static_cast<float>(sprite->Size().x),
                                                     static_cast<float>(sprite->Size().y)}});
            _labelCells.back() = NO_TEXT;
        } else {
            PaintPill(renderer.Shapes(), topLeft, pill, fill, style);
        }
        PaintNextLabel(renderer, text, cell, measure, label, style);
    }
    // Pills drawn as shapes first, in one go; their numbers over them.
    renderer.Flush();
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (_labelCells[i] == NO_TEXT) continue;
        const SDL_FRect& box = _labels[i].Box;
        text.Draw(cells[_labelCells[i]]->LabelText(), label, {box.x + box.w * 0.5f, box.y + box.h * 0.5f}, {0.5f, 0.5f});
    }
}

Color BattleRenderer::ShownBase(const MapCellPresenter& cell) const {
    if (!_markers) return cell.BaseColor();
    return _markers->GetData(cell.ShownOwner(), TeamPalette::Accessible).BaseMaterial;
}

Color BattleRenderer::ShownArea(const MapCellPresenter& cell) const {
    if (!_markers) return cell.AreaColor();
    return CellsColorsScheme::AreaColor(_markers->GetData(cell.ShownOwner(), TeamPalette::Accessible), cell.ShownPower());
}

void BattleRenderer::MarkBody(BodyPaint& body, std::optional<TeamID> team) const {
    if (!_markers) return;
    if (!team) {
        for (const auto& [candidate, data] : _markers->Materials(TeamPalette::Normal).Entries()) {
            if (data.UnitMaterial == body.Fill) team = candidate;
        }
        if (!team) return;
    }
    body.Fill = _markers->GetData(*team, TeamPalette::Accessible).UnitMaterial;
    body.Mark = *team;
}

// Over the target's power label, in the arrow's colour: what the order would leave there if the
// finger were lifted now.
void BattleRenderer::DrawOutcomePreview(TextRenderer& text, const BattleDrawStyle& style) {
    const SelectionData* data = _arrows.Running();
    const Level* level = _views.CurrentLevel();
    if (!data || !level || !data->IsSelection.Value()) return;
    const MapCell* target = data->Target.Value();
    const auto label = std::find_if(_labels.begin(), _labels.end(), [&](const LabelBox& box) { return box.Cell == target; });
    if (!target || label == _labels.end()) return;
    const std::optional<PreviewOutcome> outcome = OutcomePreview::Of(*data, level->UnitsContainer().MoveSpeed(), _previewMarches);
    if (!outcome) return;
    TextStyle look;
    look.Size = std::max(8, static_cast<int>(std::lround(LABEL_SIZE * PREVIEW_SIZE * style.PixelScale)));
    look.Fill = outcome->Captured ? style.Palette.ArrowValid : style.Palette.ArrowInvalid;
    look.Outline = std::max(1, static_cast<int>(std::lround(3.0f * style.PixelScale)));
    look.OutlineColor = style.Palette.LabelOutline;
    const glm::vec2 bottom(label->Box.x + label->Box.w * 0.5f, label->Box.y - PREVIEW_GAP * style.PixelScale);
    PreviewLabel drawn{target, OutcomePreview::Text(*outcome), outcome->Captured, {}};
    drawn.Box = text.Draw(drawn.Text, look, glm::round(bottom), {0.5f, 1.0f});
    _preview = std::move(drawn);
}

}  // namespace cf
