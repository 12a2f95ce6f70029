/*
 * Draws a rectangle that fades from one colour at its top to another at its bottom, tinted by the
 * element's colour. Draw first tries DrawColumn, which stretches a cached strip one pixel wide
 * over a square-cornered, upright box. When that declines, or the corners are round, Draw builds a
 * fan of coloured triangles instead, using the context's shared lists as scratch space, which is
 * why each is cleared before use.
 */
#include "game/frontend/hud/UiGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>

#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/platform/SpriteCache.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

constexpr std::uint32_t COLUMN_KIND = 0x55494743;  // a plain gradient's column of colours
constexpr float MAX_COLUMN_PIXELS = 8192.0f;

// At t = 0 this gives `a`, at t = 1 `b`; the tint multiplies the mixed colour, alpha included.
Color Blend(Color a, Color b, float t, const glm::vec4& tint) {
    return Color::FromVec4((a.ToVec4() + (b.ToVec4() - a.ToVec4()) * t) * tint);
}

// A map that only scales and moves keeps a rectangle upright.
bool KeepsUpright(const glm::mat3& m) { return m[0][1] == 0.0f && m[1][0] == 0.0f; }

}  // namespace

void UiGradient::Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) {
    const UiBox box = Rect().LocalRect();
    if (box.Size.x <= 0.0f || box.Size.y <= 0.0f) return;
    const Color tintColor = DrawColor(alpha);
    if (tintColor.A == 0) return;
    // Corners cannot exceed half the shorter side: a 100 by 40 box with a radius of 30 gets 20.
    const float radius = std::min(_cornerRadius, 0.5f * std::min(box.Size.x, box.Size.y));
    if (radius <= 0.0f && DrawColumn(context, toScreen, box, tintColor)) return;
    const glm::vec4 tint = tintColor.ToVec4();

    std::vector<glm::vec2>& outline = context.Outline();
    outline.clear();
    const float scale = UiMatrix::MeanScale(toScreen);
    // The segment count is for a whole circle at its size on screen, so each corner takes a
    // quarter of it, but at least 2.
    if (radius > 0.0f)
        UiOutline::RoundedRectangle(box, radius, std::max(2, ShapeBatch::SegmentsFor(radius * scale) / 4), outline);
    else
        UiOutline::Rectangle(box, outline);

    ShapeBatch& batch = context.GetRenderer()->Shapes();
    // Local y grows upwards, so this is 0 at the top edge and 1 at the bottom. It needs local
    // points, which is why the outline is kept beside its screen copy.
    auto fraction = [&](glm::vec2 p) { return std::clamp((box.Max().y - p.y) / box.Size.y, 0.0f, 1.0f); };
    std::vector<glm::vec2>& screen = context.Region();
    screen.clear();
    for (const glm::vec2& point : outline) screen.push_back(UiMatrix::Apply(toScreen, point));
    // The batch's own soft edge, under the gradient, keeps round corners smooth.
    if (radius > 0.0f) batch.FillConvexPolygon(screen, Blend(_top, _bottom, 0.5f, tint));

    std::vector<ColoredVertex>& triangles = context.Triangles();
    triangles.clear();
    // The fan's hub is the box's centre, where the gradient is exactly halfway. Colour changes
    // linearly with height, so interpolating inside each triangle matches the gradient.
    const ColoredVertex hub{UiMatrix::Apply(toScreen, box.Center()), Blend(_top, _bottom, 0.5f, tint)};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Wraps round to the first point so that the last triangle closes the shape.
        const std::size_t next = (i + 1) % outline.size();
        triangles.push_back(hub);
        triangles.push_back({screen[i], Blend(_top, _bottom, fraction(outline[i]), tint)});
        triangles.push_back({screen[next], Blend(_top, _bottom, fraction(outline[next]), tint)});
    }
    batch.AddTriangles(triangles);
}

bool UiGradient::DrawColumn(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color tint) {
    Renderer& renderer = *context.GetRenderer();
    if (!renderer.SpritesSupported() || !KeepsUpright(toScreen)) return false;
    // Two opposite corners are enough for an upright box; the min and max below put them in order
    // even if the map mirrors it.
    const glm::vec2 top = UiMatrix::Apply(toScreen, {box.Min.x, box.Max().y});
    const glm::vec2 bottom = UiMatrix::Apply(toScreen, {box.Max().x, box.Min.y});
    const glm::vec2 low = glm::min(top, bottom);
    const glm::vec2 size = glm::max(top, bottom) - low;
    if (size.x <= 0.0f || size.y <= 0.0f || size.y > MAX_COLUMN_PIXELS) return false;
    // The column runs down the screen; a map that turns the rectangle upside down swaps its ends.
    const bool topFirst = top.y <= bottom.y;
    const Color first = topFirst ? _top : _bottom;
    const Color last = topFirst ? _bottom : _top;
    // An opaque copy skips blending, but ignores the tint's alpha: a fading one blends.
    const bool opaque = first.A == 255 && last.A == 255 && tint.A == 255;
    // The colours vary only along the height, so one pixel of width will do. The height is
    // rounded, 200.4 to 200, and kept at 1 or more for very thin boxes.
    const glm::ivec2 pixels(1, std::max(1, static_cast<int>(std::lround(size.y))));
    // The key holds whatever changes the painted strip. The tint's colour is left out because it
    // is applied when drawing, so boxes that differ only in that can share a strip.
    const std::uint64_t key = SpriteKey(COLUMN_KIND)
                                  .AddColor(first)
                                  .AddColor(last)
                                  .Add(static_cast<std::uint64_t>(pixels.y))
                                  .Add(opaque ? 1u : 0u)
                                  .Value();
    auto paint = [&](Renderer& target) {
        const float height = static_cast<float>(pixels.y);
        const ColoredVertex quad[] = {{{0.0f, 0.0f}, first},   {{1.0f, 0.0f}, first}, {{1.0f, height}, last},
                                      {{0.0f, 0.0f}, first},   {{1.0f, height}, last}, {{0.0f, height}, last}};
        target.Shapes().AddTriangles(quad);
    };
    const Texture* column = renderer.Sprites().Get(renderer, key, pixels, paint, opaque);
    // Without a strip the caller falls back to triangles.
    if (!column) return false;
    renderer.DrawTexture(*column, {SDL_FRect{low.x, low.y, size.x, size.y}, tint});
    return true;
}

}  // namespace cf
