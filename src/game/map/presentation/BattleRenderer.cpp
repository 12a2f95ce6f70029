#include "game/map/presentation/BattleRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"
#include "engine/scene/Orientation.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "game/control/presentation/ArrowPainter.h"
#include "game/control/presentation/ArrowsPresenter.h"
#include "game/map/MapCell.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/CellPainter.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/LevelViews.h"
#include "game/map/presentation/MapCellPresenter.h"
#include "game/map/presentation/ObstaclesView.h"
#include "game/map/presentation/ParticlePainter.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/FallenBodies.h"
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

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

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
    _items.reserve(1024);
    _labelMeasures.reserve(64);
    _labels.reserve(64);
    _labelCells.reserve(64);
}

void BattleRenderer::Draw(Renderer& renderer, TextRenderer* text, const Camera& camera) {
    const ScreenProjector projector(camera, renderer.OutputSize());
    const float pixelScale = projector.OutputSize().x / REFERENCE_WIDTH;
    const BattleDrawStyle style{_palette, _outline ? OUTLINE_WIDTH * pixelScale : 0.0f, pixelScale};
    ShapePen pen(renderer.Shapes());
    _arrows.Refresh(camera);

    DrawGround(pen, projector);
    DrawFlat(pen, projector, style);
    DrawStanding(pen, projector, style);
    for (const CellArrow& arrow : _arrows.Container().Arrows()) ArrowPainter::Paint(pen, projector, arrow, style);
    _labels.clear();
    _labelCells.clear();
    if (text && text->HasFont()) DrawLabels(renderer, *text, projector, style);
}

void BattleRenderer::DrawGround(ShapePen& pen, const ScreenProjector& projector) {
    const glm::vec2 size = projector.OutputSize();
    const std::array<ColoredVertex, 6> gradient{{{{0.0f, 0.0f}, _palette.GroundTop},
                                                 {{size.x, 0.0f}, _palette.GroundTop},
                                                 {{size.x, size.y}, _palette.GroundBottom},
                                                 {{0.0f, 0.0f}, _palette.GroundTop},
                                                 {{size.x, size.y}, _palette.GroundBottom},
                                                 {{0.0f, size.y}, _palette.GroundBottom}}};
    pen.Batch().AddTriangles(gradient);

    const auto [minX, maxX, minZ, maxZ] = GroundBounds(projector);
    std::size_t dots = 0;
    int row = 0;
    for (float z = std::floor(minZ / PATTERN_SPACING) * PATTERN_SPACING; z <= maxZ; z += PATTERN_SPACING, ++row) {
        const float shift = (row % 2 == 0) ? 0.0f : PATTERN_SPACING * 0.5f;
        for (float x = std::floor(minX / PATTERN_SPACING) * PATTERN_SPACING + shift; x <= maxX; x += PATTERN_SPACING) {
            if (++dots > PATTERN_MAX_DOTS) return;
            const ScreenEllipse dot = projector.GroundCircle({x, 0.0f, z}, PATTERN_DOT);
            if (dot.Depth <= 0.0f || dot.Radii.x < 0.4f) continue;
            pen.Batch().FillEllipse(dot.Center, dot.Radii, _palette.GroundPattern);
        }
    }
}

void BattleRenderer::SortFarFirst() {
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.Depth > b.Depth; });
}

void BattleRenderer::DrawFlat(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style) {
    const auto& cells = _views.Cells();
    for (const MapCellPresenter* cell : cells) {
        if (cell->Cell()) CellPainter::PaintShadow(pen, projector, cell->Cell()->Position(), cell->Cell()->HitRadius(), style);
    }
    if (const ObstaclesView* obstacles = _views.Obstacles()) {
        for (const ObstacleBlock& block : obstacles->Blocks()) ObstaclesView::PaintShadow(pen, projector, block, style);
    }

    _items.clear();
    for (std::uint32_t i = 0; i < cells.size(); ++i) {
        if (cells[i]->Cell())
            _items.push_back({projector.Project(cells[i]->Cell()->Position()).z, ItemKind::Cell, i});
    }
    SortFarFirst();
    for (const Item& item : _items) CellPainter::PaintCell(pen, projector, *cells[item.Index], style);

    for (const Particle& particle : _particles.Particles()) {
        if (particle.Shape == ParticleShape::GroundRing) ParticlePainter::Paint(pen, projector, particle, style);
    }
    DrawUnitShadows(pen, projector, style);
}

void BattleRenderer::DrawUnitShadows(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style) {
    ShapeBatch& batch = pen.Batch();
    const float feather = batch.Feather();
    batch.SetFeather(UNIT_SHADOW_FEATHER * style.PixelScale);
    auto shadow = [&](const glm::vec3& feet, float height, float opacity) {
        if (height <= 0.01f || opacity <= 0.0f) return;
        // A body in the air casts a smaller, paler shadow.
        const float lift = std::clamp(1.0f - feet.y / (height * 1.5f), 0.3f, 1.0f);
        const ScreenEllipse e = projector.GroundCircle({feet.x, 0.0f, feet.z}, height * UNIT_SHADOW * lift);
        if (e.Depth > 0.0f) batch.FillEllipse(e.Center, e.Radii, style.Palette.Shadow.Faded(opacity * lift));
    };
    for (const MutantGrowthView* view : _views.Units()) {
        if (view->HandedOver() || !view->CurrentData() || !view->Unit()) continue;
        shadow(view->Owner().Position(), view->StandingHeight(), 1.0f);
    }
    for (const FallenBody& body : _fallen.Bodies()) shadow(body.Position, body.Height, body.Look.Opacity);
    batch.SetFeather(feather);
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
    const auto& particles = _particles.Particles();
    for (std::uint32_t i = 0; i < particles.size(); ++i) {
        if (particles[i].Shape != ParticleShape::GroundRing)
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
            case ItemKind::Particle: ParticlePainter::Paint(pen, projector, particles[item.Index], style); break;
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
    body.Fill = view.BodyColor();
    body.Face = view.Face();
    body.Pose = view.Animator().Pose(_time.Now(Clock::Game), static_cast<float>(_time.Delta(Clock::Game)),
                                     Flat(ahead) - Flat(feet));
    body.Pose.Squash.x *= scale.x / scale.y;
    const float height = view.StandingHeight() * projector.PixelsPerUnit(position);
    MutantBodyPainter::Paint(pen, Flat(feet), height, body, style.Palette, style.Outline);
}

void BattleRenderer::DrawFallen(ShapePen& pen, const ScreenProjector& projector, std::uint32_t index,
                                const BattleDrawStyle& style) {
    const FallenBody& fallen = _fallen.Bodies()[index];
    const glm::vec3 feet = projector.ProjectUpright(fallen.Position);
    const glm::vec3 pushed = projector.Project(fallen.Position + fallen.Kick);
    BodyPaint body = fallen.Look;
    // It falls towards the side of the picture it was pushed to.
    body.Pose.Tilt = pushed.x >= feet.x ? fallen.Angle : -fallen.Angle;
    const float height = fallen.Height * projector.PixelsPerUnit(fallen.Position);
    MutantBodyPainter::Paint(pen, Flat(feet), height, body, style.Palette, style.Outline * body.Opacity);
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

    ShapeBatch& batch = renderer.Shapes();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const MapCellPresenter& cell = *cells[i];
        if (!cell.Cell() || cell.LabelText().empty()) continue;
        LabelMeasure& measure = _labelMeasures[i];
        if (measure.Version != cell.LabelVersion() || measure.Size != label.Size || measure.Measured.x == 0) {
            measure = {cell.LabelVersion(), label.Size, text.Measure(cell.LabelText(), label)};
        }
        float head = MutantGrowthView::BODY_HEIGHT;
        if (MutantUnit* unit = cell.Cell()->CurrentUnit().Value()) {
            if (const auto* view = unit->Object().GetComponent<MutantGrowthView>()) head = view->StandingHeight();
        }
        const glm::vec3 anchor = projector.ProjectUpright(cell.Cell()->Position() + WORLD_UP * (head + LABEL_CLEARANCE));
        if (anchor.z <= 0.0f) continue;
        const glm::vec2 size = glm::vec2(measure.Measured) + glm::vec2(18.0f, 2.0f) * style.PixelScale;
        const glm::vec2 pill(std::max(size.x, size.y * 1.25f), size.y);
        const glm::vec2 topLeft = Flat(anchor) - pill * 0.5f;
        if (style.Outline > 0.0f)
            batch.FillRoundedRect(topLeft - glm::vec2(style.Outline), pill + glm::vec2(style.Outline * 2.0f),
                                  pill.y * 0.5f + style.Outline, style.Palette.Outline);
        batch.FillRoundedRect(topLeft, pill, pill.y * 0.5f, ColorBlend::Darker(cell.BaseColor(), 0.18f));
        batch.FillRoundedRect(topLeft + glm::vec2(pill.y * 0.25f, 2.0f * style.PixelScale),
                              glm::vec2(pill.x - pill.y * 0.5f, pill.y * 0.3f), pill.y * 0.15f,
                              Color{255, 255, 255, 45});
        _labels.push_back({cell.Cell(), SDL_FRect{topLeft.x, topLeft.y, pill.x, pill.y}});
        _labelCells.push_back(static_cast<std::uint32_t>(i));
    }
    // The pills first, in one go; the texts over them.
    renderer.Flush();
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        const SDL_FRect& box = _labels[i].Box;
        text.Draw(cells[_labelCells[i]]->LabelText(), label, {box.x + box.w * 0.5f, box.y + box.h * 0.5f}, {0.5f, 0.5f});
    }
}

}  // namespace cf
