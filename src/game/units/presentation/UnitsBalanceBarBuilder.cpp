#include "game/units/presentation/UnitsBalanceBarBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/TeamMark.h"
#include "game/units/presentation/BalanceBarPartUI.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {
namespace {

constexpr int PILL_SEGMENTS = 10;  // outline points per rounded corner
// Round ends a little under half the height: at exactly half the outline repeats points where
// the straight sides vanish, and the soft edge then spikes.
constexpr float END_ROUNDNESS = 0.48f;
constexpr float MARK_SIZE = 0.3f;  // the team mark's radius, of the bar's height
constexpr float MARK_ROOM = 4.0f;  // mark radii a segment must be wide to show its mark

// The part of a convex polygon between two vertical lines (Sutherland-Hodgman, one side at a time).
void ClipSide(const std::vector<glm::vec2>& in, float edge, bool keepRight, std::vector<glm::vec2>& out) {
    out.clear();
    auto inside = [&](glm::vec2 p) { return keepRight ? p.x >= edge : p.x <= edge; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const glm::vec2 a = in[i];
        const glm::vec2 b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const float t = (edge - a.x) / (b.x - a.x);
            out.push_back(a + (b - a) * t);
        }
    }
    // A cut through a corner point adds it twice; repeated points spike the soft edge.
    const auto same = [](glm::vec2 p, glm::vec2 q) { return std::abs(p.x - q.x) < 1e-4f && std::abs(p.y - q.y) < 1e-4f; };
    out.erase(std::unique(out.begin(), out.end(), same), out.end());
    while (out.size() > 1 && same(out.front(), out.back())) out.pop_back();
}

// The bar's pill cut to this segment's stretch of it, in the segment's own frame. The segment's
// horizontal anchors say where it lies in the bar, so the bar's width follows from its own.
void PaintSegment(UiPainter& painter, const UiRect& rect) {
    const float span = rect.AnchorMax().x - rect.AnchorMin().x;
    const glm::vec2 size = painter.Size();
    if (span <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    const float barWidth = size.x / span;
    const UiBox bar{{-size.x * 0.5f - rect.AnchorMin().x * barWidth, -size.y * 0.5f}, {barWidth, size.y}};
    // Drawing runs on the main thread only; the buffers are reused so a frame allocates nothing.
    static std::vector<glm::vec2> pill;
    static std::vector<glm::vec2> leftCut;
    static std::vector<glm::vec2> segment;
    pill.clear();
    UiOutline::RoundedRectangle(bar, size.y * END_ROUNDNESS, PILL_SEGMENTS, pill);
    ClipSide(pill, -size.x * 0.5f, true, leftCut);
    ClipSide(leftCut, size.x * 0.5f, false, segment);
    if (segment.size() >= 3) painter.FillPolygon(segment, Colors::White);
}

// The team's mark in the middle of its segment, painted white for the image's colour to tint; a
// segment too narrow to hold it shows none.
void PaintMark(UiPainter& painter, TeamID team) {
    const glm::vec2 size = painter.Size();
    const float radius = size.y * MARK_SIZE;
    if (size.x < radius * MARK_ROOM) return;
    static std::vector<glm::vec2> points;
    for (const auto part : TeamMark::Parts(team)) {
        points.clear();
        // The mark's y points down, the painter's up.
        for (const glm::vec2 p : part) points.push_back({p.x * radius, -p.y * radius});
        painter.FillPolygon(points, Colors::White);
    }
}

void PaintFrame(UiPainter& painter, const BalanceBarLook& look) {
    const glm::vec2 size = painter.Size();
    const glm::vec2 min = -size * 0.5f;
    const float radius = size.y * END_ROUNDNESS;
    painter.FillRoundedRect(min + glm::vec2(0.0f, -5.0f), size, radius, look.Shadow);
    painter.FillRoundedRect(min, size, radius, look.Frame);
    const glm::vec2 inset(look.Border);
    painter.FillRoundedRect(min + inset, size - inset * 2.0f, radius - look.Border, look.Track);
}

void PaintGloss(UiPainter& painter, const BalanceBarLook& look) {
    const glm::vec2 size = painter.Size();
    const float height = size.y * 0.28f;
    const float side = size.y * 0.35f;
    painter.FillRoundedRect({-size.x * 0.5f + side, size.y * 0.08f}, {size.x - side * 2.0f, height},
                            height * END_ROUNDNESS, look.Gloss);
}

UiImage& PaintedImage(SceneObject& object, UiImage::Painter painter) {
    UiImage& image = object.AddComponent<UiImage>();
    image.SetPainter(std::move(painter));
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

UnitsBalanceBarUI& UnitsBalanceBarBuilder::Build(SceneObject& parent, const CellsColorsScheme& colorsScheme,
                                                 Scheduler& scheduler, const BalanceBarLook& look) {
    Scene& scene = parent.GetScene();
    SceneObject& root = scene.CreateObject("BalanceBar", &parent);
    UiRect::On(root);

    SceneObject& frame = scene.CreateObject("Frame", &root);
    UiRect::On(frame).StretchToParent({-look.Border, -look.Border, -look.Border, -look.Border});
    PaintedImage(frame, [look](UiPainter& painter) { PaintFrame(painter, look); });

    SceneObject& segments = scene.CreateObject("Segments", &root);
    UiRect::On(segments).StretchToParent();
    TeamBalanceDictionary parts;
    bool first = true;
    for (TeamID team : look.Teams) {
        SceneObject& object = scene.CreateObject(std::string(TeamIDExtensions::Name(team)), &segments);
        UiRect& rect = UiRect::On(object);
        rect.StretchToParent();
        // Until the first count the first segment holds the whole bar.
        if (!first) rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        first = false;
        PaintedImage(object, [&rect](UiPainter& painter) { PaintSegment(painter, rect); });
        BalanceBarPartUI& part = object.AddComponent<BalanceBarPartUI>();
        SceneObject& mark = scene.CreateObject("Mark", &object);
        UiRect::On(mark).StretchToParent();
        part.SetMark(PaintedImage(mark, [team](UiPainter& painter) { PaintMark(painter, team); }));
        mark.SetActive(false);
        parts.Set(team, Handle<BalanceBarPartUI>(&part, object.GetLifetime()));
    }

    SceneObject& gloss = scene.CreateObject("Gloss", &root);
    UiRect::On(gloss).StretchToParent();
    PaintedImage(gloss, [look](UiPainter& painter) { PaintGloss(painter, look); });

    return root.AddComponent<UnitsBalanceBarUI>(colorsScheme, std::move(parts), look.UpdateInterval, scheduler);
}

}  // namespace cf
