/*
 * Cuts obstacle templates into blocks once, in the constructor, and paints a block as flat
 * polygons in screen space. A block's sides are the convex hull of its eight projected corners,
 * with the top face laid over them, so no single side face is worked out. The paint methods are
 * static and read only their arguments. They do not sort blocks, so drawing them in depth order is
 * up to the caller.
 */
#include "game/map/presentation/ObstaclesView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/map/LevelTemplate.h"
#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"

namespace cf {

namespace {

constexpr float SHADOW_FEATHER = 10.0f;  // pixels at the reference width

// Gives a repeatable value from -0.5 to 0.5 for an index, so a level's blocks look the same each
// time it is built.
float Variety(std::size_t index) { return std::sin(static_cast<float>(index) * 12.9898f) * 0.5f; }

void AddWall(const ObstacleTemplate& wall, std::vector<ObstacleBlock>& blocks) {
    const glm::vec2 along = wall.To - wall.From;
    const float length = glm::length(along);
    // A segment with almost no length has no direction, so it falls back to the x axis instead of
    // dividing by zero.
    const glm::vec2 axis = length > 1e-4f ? along / length : glm::vec2(1.0f, 0.0f);
    const float width = std::max(wall.Thickness, ObstaclesView::MIN_WALL_WIDTH);
    // Whole blocks fill the wall exactly, so their length is only near BLOCK_LENGTH. A wall 2.0
    // long gives round(2.22) = 2 blocks with a step of 1.0, centred at 0.5 and 1.5. Even a
    // zero-length wall gets one block.
    const int count = std::max(1, static_cast<int>(std::round(length / ObstaclesView::BLOCK_LENGTH)));
    const float step = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        ObstacleBlock block;
        block.Center = wall.From + axis * (step * (static_cast<float>(i) + 0.5f));
        block.Axis = axis;
        // The gap comes off both ends, so neighbours stand 0.12 apart; the floor of 0.05 keeps a
        // very short block from getting a zero or negative size.
        block.HalfSize = {std::max(step * 0.5f - ObstaclesView::BLOCK_GAP, 0.05f), width * 0.5f};
        // The index counts blocks of earlier obstacles too, so walls do not repeat one pattern.
        // Heights stay within 6% of WALL_HEIGHT.
        block.Height = ObstaclesView::WALL_HEIGHT * (1.0f + 0.12f * Variety(blocks.size()));
        block.Shade = Variety(blocks.size() + 7);
        blocks.push_back(block);
    }
}

void AddBox(const ObstacleTemplate& box, std::vector<ObstacleBlock>& blocks) {
    ObstacleBlock block;
    block.Center = box.Center;
    const float angle = glm::radians(box.Rotation);
    // A turn about world up, clockwise seen from above, takes x towards -z.
    block.Axis = {std::cos(angle), -std::sin(angle)};
    block.HalfSize = box.Size * 0.5f;
    block.Height = ObstaclesView::BOX_HEIGHT;
    block.Shade = Variety(blocks.size() + 3);
    blocks.push_back(block);
}

// The four ground corners of the block's footprint, at `height`.
std::array<glm::vec3, 4> Footprint(const ObstacleBlock& block, float height, float grow = 0.0f) {
    const glm::vec2 across(-block.Axis.y, block.Axis.x);
    const glm::vec2 a = block.Axis * (block.HalfSize.x + grow);
    const glm::vec2 c = across * (block.HalfSize.y + grow);
    // The corners run round the rectangle, so neighbours in the array share an edge. Polygon
    // filling needs this order.
    const std::array<glm::vec2, 4> flat{block.Center - a - c, block.Center + a - c, block.Center + a + c,
                                        block.Center - a + c};
    std::array<glm::vec3, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) out[i] = {flat[i].x, height, flat[i].y};
    return out;
}

// Andrew's monotone chain over at most eight points, in place; returns the hull's size.
std::size_t Hull(std::array<glm::vec2, 8>& points, std::size_t count, std::array<glm::vec2, 16>& hull) {
    // The chain needs points ordered by x, then y. This reorders the caller's array.
    std::sort(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::size_t k = 0;
    // Builds one half of the hull from left to right. A cross product of zero also drops the
    // middle point, so collinear and repeated points do not stay.
    for (std::size_t i = 0; i < count; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // Builds the other half from right to left. The first i-- skips the last point, which is
    // already on the hull, and `lower` stops this pass from popping the first half. The count must
    // be at least 1, as count - 1 is unsigned.
    for (std::size_t i = count - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The second pass ends on the starting point again, so that repeat is left out of the size.
    return k > 1 ? k - 1 : k;
}

glm::vec2 Screen(const ScreenProjector& projector, const glm::vec3& world) {
    const glm::vec3 p = projector.Project(world);
    return {p.x, p.y};
}

}  // namespace

ObstaclesView::ObstaclesView(const std::vector<ObstacleTemplate>& obstacles) {
    for (const ObstacleTemplate& obstacle : obstacles) {
        if (obstacle.Kind == ObstacleTemplate::Shape::Segment)
            AddWall(obstacle, _blocks);
        else
            AddBox(obstacle, _blocks);
    }
}

void ObstaclesView::PaintShadow(ShapePen& pen, const ScreenProjector& projector, const ObstacleBlock& block,
                                const BattleDrawStyle& style) {
    ObstacleBlock shifted = block;
    // The offset follows the camera's ground axes, so the shadow falls to the right and towards
    // the viewer at whatever angle the camera is turned.
    const glm::vec3 offset = projector.GroundRight() * 0.12f - projector.GroundForward() * 0.16f;
    shifted.Center += glm::vec2(offset.x, offset.z);
    const auto corners = Footprint(shifted, 0.0f, 0.08f);
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < 4; ++i) screen[i] = Screen(projector, corners[i]);
    ShapeBatch& batch = pen.Batch();
    // The batch is shared with other shapes, so its feather is put back after the soft fill.
    const float feather = batch.Feather();
    batch.SetFeather(SHADOW_FEATHER * style.PixelScale);
    batch.FillConvexPolygon(screen, style.Palette.Shadow);
    batch.SetFeather(feather);
}

void ObstaclesView::PaintBlock(ShapePen& pen, const ScreenProjector& projector, const ObstacleBlock& block,
                               const BattleDrawStyle& style) {
    // Only the ground centre is tested; when it is behind the camera the whole block is skipped.
    if (projector.Project(BlockCenter(block)).z <= 0.0f) return;
    const auto bottom = Footprint(block, 0.0f);
    const auto top = Footprint(block, block.Height);
    std::array<glm::vec2, 8> corners{};
    std::array<glm::vec2, 4> topScreen{};
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = Screen(projector, bottom[i]);
        topScreen[i] = Screen(projector, top[i]);
        // Hull sorts `corners` in place, so the top face keeps its own copy in ring order.
        corners[i + 4] = topScreen[i];
    }
    std::array<glm::vec2, 16> hull{};
    const std::size_t hullSize = Hull(corners, corners.size(), hull);
    const std::span<const glm::vec2> silhouette(hull.data(), hullSize);
    // With a Shade of -0.5 to 0.5 the mix runs from 0.35 to 0.65 between the plain and the darker
    // side colour.
    const Color side = ColorBlend::Lerp(style.Palette.ObstacleSide, ColorBlend::Darker(style.Palette.ObstacleSide, 0.3f),
                                        0.5f + block.Shade * 0.3f);
    const Color topColor = ColorBlend::Lerp(style.Palette.ObstacleTop, Colors::White, 0.08f + block.Shade * 0.08f);
    // The silhouette covers the top face as well, so the order must be outline, sides, top.
    if (style.Outline > 0.0f) pen.ScreenPolygon(silhouette, style.Palette.Outline, style.Outline);
    pen.ScreenPolygon(silhouette, side);
    pen.ScreenPolygon(topScreen, topColor);
    // A bright lip along the top's near edges catches the light.
    const glm::vec2 centre = (topScreen[0] + topScreen[1] + topScreen[2] + topScreen[3]) * 0.25f;
    std::array<glm::vec2, 4> inner{};
    // Each corner moves a fifth of the way to the centre, which leaves a rim of topColor around
    // the lighter fill.
    for (std::size_t i = 0; i < 4; ++i) inner[i] = centre + (topScreen[i] - centre) * 0.8f;
    pen.ScreenPolygon(inner, ColorBlend::Lighter(topColor, 0.18f));
}

}  // namespace cf
