#include "game/frontend/hud/UiGradient.h"

#include <algorithm>

#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

Color Blend(Color a, Color b, float t, const glm::vec4& tint) {
    return Color::FromVec4((a.ToVec4() + (b.ToVec4() - a.ToVec4()) * t) * tint);
}

}  // namespace

void UiGradient::Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) {
    const UiBox box = Rect().LocalRect();
    if (box.Size.x <= 0.0f || box.Size.y <= 0.0f) return;
    const Color tintColor = DrawColor(alpha);
    if (tintColor.A == 0) return;
    const glm::vec4 tint = tintColor.ToVec4();

    std::vector<glm::vec2>& outline = context.Outline();
    outline.clear();
    const float scale = UiMatrix::MeanScale(toScreen);
    const float radius = std::min(_cornerRadius, 0.5f * std::min(box.Size.x, box.Size.y));
    if (radius > 0.0f)
        UiOutline::RoundedRectangle(box, radius, std::max(2, ShapeBatch::SegmentsFor(radius * scale) / 4), outline);
    else
        UiOutline::Rectangle(box, outline);

    ShapeBatch& batch = context.GetRenderer()->Shapes();
    auto fraction = [&](glm::vec2 p) { return std::clamp((box.Max().y - p.y) / box.Size.y, 0.0f, 1.0f); };
    std::vector<glm::vec2>& screen = context.Region();
    screen.clear();
    for (const glm::vec2& point : outline) screen.push_back(UiMatrix::Apply(toScreen, point));
    // The batch's own soft edge, under the gradient, keeps round corners smooth.
    if (radius > 0.0f) batch.FillConvexPolygon(screen, Blend(_top, _bottom, 0.5f, tint));

    std::vector<ColoredVertex>& triangles = context.Triangles();
    triangles.clear();
    const ColoredVertex hub{UiMatrix::Apply(toScreen, box.Center()), Blend(_top, _bottom, 0.5f, tint)};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t next = (i + 1) % outline.size();
        triangles.push_back(hub);
        triangles.push_back({screen[i], Blend(_top, _bottom, fraction(outline[i]), tint)});
        triangles.push_back({screen[next], Blend(_top, _bottom, fraction(outline[next]), tint)});
    }
    batch.AddTriangles(triangles);
}

}  // namespace cf
