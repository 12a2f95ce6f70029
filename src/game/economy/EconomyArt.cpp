/*
 * Returns painters: lambdas that capture their colours by value, so they stay usable after the
 * caller's arguments are gone, and that work out their geometry from painter.Size() each time they
 * run. Coordinates have their origin at the image's centre with y pointing up, and icons express
 * theirs as fractions of the shorter side or of half of it. Shapes go down back to front, so the
 * order of the fill calls decides what covers what. The island is the one picture built from data:
 * an ordered list of hexagon cells, made once and shared by its painters, is turned into positions
 * and coloured by count.
 */
#include "game/economy/EconomyArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/UiPainter.h"
#include "game/economy/WinscreenMapData.h"
#include "game/frontend/hud/HudPalette.h"

namespace cf::EconomyArt {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
const float SQRT3 = std::sqrt(3.0f);
// Three rings round the centre make 1 + 6 + 12 + 18 = 37 regions. Both the region list and the
// hexagon size in Island follow from this number.
constexpr int ISLAND_RINGS = 3;
const Color INK = Color::FromHex(0x23203A);

float Side(const UiPainter& painter) { return std::min(painter.Size().x, painter.Size().y); }

// The angle is in radians, counter-clockwise from the right. FillArc takes degrees, so angles
// shared with an arc go through glm::radians first.
glm::vec2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// `min` is the lower left corner. The radius is capped at 0.48 of the shorter side so that
// opposite corners can't run into each other in a small image: a radius of 26 on a box 40 high
// becomes 19.2.
void FillRounded(UiPainter& painter, glm::vec2 min, glm::vec2 size, float radius, Color color) {
    painter.FillRoundedRect(min, size, std::min(radius, 0.48f * std::min(size.x, size.y)), color);
}

// `radius` runs from the centre to a corner. The corners sit at 30, 90, 150 degrees and so on,
// which puts one at the top and makes the hexagon sqrt(3) radii wide and 2 radii high, the
// proportions RegionCenter spaces the cells by.
void FillHexagon(UiPainter& painter, glm::vec2 center, float radius, Color color) {
    std::array<glm::vec2, 6> corners;
    for (int i = 0; i < 6; ++i)
        corners[static_cast<std::size_t>(i)] = center + Polar(radius, PI / 6.0f + PI / 3.0f * i);
    painter.FillPolygon(corners, color);
}

// The island's regions in the order they are taken: the centre, then ring after ring, each
// walked round from its lower left corner. Axial coordinates of pointy-top hexagons.
const std::vector<glm::ivec2>& RegionOrder() {
    // Built on the first call and kept, so later paints reuse the same list and the returned
    // reference stays valid.
    static const std::vector<glm::ivec2> order = [] {
        // The six steps add up to zero, so a walk of `ring` cells along each brings the cell back
        // to where it began. In RegionCenter's layout they lead right, up right, up left, left,
        // down left and down right, which is counter-clockwise.
        static constexpr std::array<glm::ivec2, 6> STEPS{glm::ivec2{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
        std::vector<glm::ivec2> cells{{0, 0}};
        for (int ring = 1; ring <= ISLAND_RINGS; ++ring) {
            glm::ivec2 cell = glm::ivec2(-1, 1) * ring;
            for (const glm::ivec2 step : STEPS)
                for (int i = 0; i < ring; ++i) {
                    // The cell is stored before the step, so the starting corner goes in once and
                    // the closing step back onto it is not stored. Ring 1 gives (-1,1), (0,1),
                    // (1,0), (1,-1), (0,-1), (-1,0).
                    cells.push_back(cell);
                    cell += step;
                }
        }
        return cells;
    }();
    return order;
}

// Neighbours in a row are sqrt(3) radii apart and rows 1.5 radii apart, with each row shifted half
// a cell against the next. The minus sign is there because r grows downwards while y grows
// upwards: cell (-1, 1) with radius 10 lands at about (-8.7, -15).
glm::vec2 RegionCenter(glm::ivec2 axial, float radius) {
    const float q = static_cast<float>(axial.x);
    const float r = static_cast<float>(axial.y);
    return {radius * SQRT3 * (q + r * 0.5f), -radius * 1.5f * r};
}

// `base` is the centre of the region. The pole rises 1.15 radii, past the region's own top corner,
// and the cloth hangs to its right. The small ellipse comes last because it hides the pole's lower
// end.
void DrawFlag(UiPainter& painter, glm::vec2 base, float radius, const IslandColors& colors) {
    const glm::vec2 top = base + glm::vec2(0.0f, radius * 1.15f);
    painter.DrawLine(base + glm::vec2(0.0f, radius * 0.05f), top, radius * 0.13f, colors.Pole);
    const std::array<glm::vec2, 3> cloth{top, top + glm::vec2(radius * 0.75f, -radius * 0.22f),
                                         top + glm::vec2(0.0f, -radius * 0.48f)};
    painter.FillPolygon(cloth, colors.Flag);
    painter.FillEllipse(base, glm::vec2(radius * 0.2f, radius * 0.1f), colors.TakenEdge);
}

}  // namespace

// The count is fixed when the painter is made, so showing another number of regions takes a new
// painter.
UiImage::Painter Island(int taken, IslandColors colors) {
    return [taken, colors](UiPainter& painter) {
        const glm::vec2 size = painter.Size();
        // The widest row holds the centre and three cells on either side, 7 in all, and there are
        // 7 rows.
        const float across = 2.0f * ISLAND_RINGS + 1.0f;
        // The grid is 7 * sqrt(3) radii wide and 7 * 1.5 + 0.5 = 11 radii high, and the tighter
        // direction wins. For a 400 x 400 image that is min(360 / 12.12, 344 / 11), about 29.7.
        // The 0.9 and 0.86 leave a margin for the sand, which reaches about 6.62 radii sideways
        // where half the image is at least 6.74.
        const float radius = std::min(size.x * 0.9f / (across * SQRT3), size.y * 0.86f / (across * 1.5f + 0.5f));
        const std::vector<glm::ivec2>& regions = RegionOrder();
        // The land: overlapping discs under every region make a soft coast.
        for (const glm::ivec2 cell : regions)
            painter.FillEllipse(RegionCenter(cell, radius) - glm::vec2(0.0f, radius * 0.14f), glm::vec2(radius * 1.42f),
                                colors.Sand);
        // A second pass over the regions, because in a single one the sand of a later cell would
        // cover the grass of its neighbours.
        for (const glm::ivec2 cell : regions)
            painter.FillEllipse(RegionCenter(cell, radius), glm::vec2(radius * 1.2f), colors.Grass);
        // A negative count shows no region taken and one above 37 shows them all. The clamp also
        // keeps the index count - 1 used for the flag inside the list.
        const int count = std::clamp(taken, 0, static_cast<int>(regions.size()));
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const bool isTaken = static_cast<int>(i) < count;
            const glm::vec2 center = RegionCenter(regions[i], radius);
            // The edge hexagon is slightly larger and sits lower than the face drawn over it. It
            // shows as a rim of 0.18 radii at the bottom corner (-1.06 against -0.88) and stays
            // hidden at the top, which makes the tile look raised.
            FillHexagon(painter, center - glm::vec2(0.0f, radius * 0.16f), radius * 0.9f,
                        isTaken ? colors.TakenEdge : colors.FreeEdge);
            FillHexagon(painter, center, radius * 0.88f, isTaken ? colors.Taken : colors.Free);
            FillHexagon(painter, center + glm::vec2(-radius * 0.1f, radius * 0.14f), radius * 0.45f,
                        Color::FromHex(0xFFFFFF, isTaken ? 40 : 90));
        }
        // Drawn after the loop because the pole reaches into the row above, whose hexagons would
        // otherwise paint over it. With a count of 0 there is no last region to put it on.
        if (count > 0)
            DrawFlag(painter, RegionCenter(regions[static_cast<std::size_t>(count - 1)], radius), radius, colors);
    };
}

UiImage::Painter Sea(Color water) {
    return [water](UiPainter& painter) {
        const glm::vec2 size = painter.Size();
        // The corner radius is a fixed length, while the wave marks below scale with the image.
        FillRounded(painter, -size * 0.5f, size, 26.0f, water);
        // Wave marks at fixed places, so the picture is the same every time.
        static constexpr std::array<glm::vec3, 8> WAVES{
            glm::vec3{-0.40f, 0.36f, 1.0f}, {0.33f, 0.40f, 0.8f}, {-0.44f, -0.30f, 0.9f}, {0.41f, -0.34f, 1.1f},
            {-0.30f, 0.05f, 0.7f},          {0.36f, 0.02f, 0.8f}, {0.05f, -0.43f, 0.9f},  {-0.02f, 0.44f, 0.7f}};
        const Color foam = Color::FromHex(0xFFFFFF, 110);
        const float unit = std::min(size.x, size.y) * 0.05f;
        for (const glm::vec3& wave : WAVES) {
            // Places are fractions of the width and height, but the mark's size comes from the
            // shorter side, so a stretched image spreads the waves without distorting them. In a
            // 300 x 200 image the unit is 10 and {0.41, -0.34, 1.1} is centred at (123, -68) with
            // an outer radius of about 16.
            const glm::vec2 center(wave.x * size.x, wave.y * size.y);
            painter.FillArc(center, unit * wave.z, unit * wave.z * 1.45f, 30.0f, 120.0f, foam);
        }
    };
}

UiImage::Painter PointerArrow(Color fill, Color outline) {
    return [fill, outline](UiPainter& painter) {
        const glm::vec2 size = painter.Size();
        const float w = size.x * 0.5f;
        const float h = size.y * 0.5f;
        const std::array<glm::vec2, 5> outer{
            glm::vec2{0.0f, -h}, {w, h * 0.1f}, {w * 0.7f, h}, {-w * 0.7f, h}, {-w, h * 0.1f}};
        // The whole shape is filled in the outline colour first; what the smaller inner shape
        // leaves uncovered is the outline.
        painter.FillPolygon(outer, outline);
        const float inset = std::min(w, h) * 0.28f;
        // The tip moves in by 1.6 insets instead of one, because slanted edges meeting at a point
        // need a larger shift there to keep a similar outline width. In a 100 x 120 image the
        // inset is 14, so the tip rises from -60 to -37.6.
        const std::array<glm::vec2, 5> inner{glm::vec2{0.0f, -h + inset * 1.6f},
                                             {w - inset, h * 0.1f},
                                             {w * 0.7f - inset * 0.6f, h - inset},
                                             {-w * 0.7f + inset * 0.6f, h - inset},
                                             {-w + inset, h * 0.1f}};
        painter.FillPolygon(inner, fill);
    };
}

UiImage::Painter VideoIcon(Color body, Color mark) {
    return [body, mark](UiPainter& painter) {
        const float s = Side(painter);
        // The clapper's striped top, tilted open.
        const std::array<glm::vec2, 4> clapper{glm::vec2{-0.42f, 0.16f} * s, glm::vec2{0.36f, 0.38f} * s,
                                               glm::vec2{0.4f, 0.26f} * s, glm::vec2{-0.4f, 0.05f} * s};
        // The lower left corner, at 0.05, just dips under the body's top at 0.06, so the two join
        // on the left like a hinge while a gap opens to the right.
        painter.FillPolygon(clapper, body);
        FillRounded(painter, glm::vec2(-0.42f, -0.38f) * s, glm::vec2(0.84f, 0.44f) * s, 0.08f * s, body);
        const std::array<glm::vec2, 3> play{glm::vec2{-0.1f, -0.3f} * s, glm::vec2{0.16f, -0.16f} * s,
                                            glm::vec2{-0.1f, -0.02f} * s};
        painter.FillPolygon(play, mark);
    };
}

UiImage::Painter RestartArrow(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        const float outer = 0.4f * s;
        const float inner = 0.26f * s;
        painter.FillArc({0.0f, 0.0f}, inner, outer, 110.0f, 290.0f, color);
        // The head at the arc's open end, pointing along the turn.
        const float mid = (inner + outer) * 0.5f;
        // The arc's 110 degree end, at the middle of the band's thickness.
        const glm::vec2 at = Polar(mid, glm::radians(110.0f));
        // 20 degrees is 110 - 90, the clockwise tangent at that end. These angles belong with the
        // arc's 110: if the arc is turned, they must turn too.
        const glm::vec2 along = Polar(1.0f, glm::radians(20.0f));
        const glm::vec2 across = Polar(1.0f, glm::radians(110.0f));
        const float half = 0.2f * s;
        // The outer corner lies 0.53 s from the centre and reaches a height of 0.498 s, just
        // inside the image's 0.5 s, so a wider head would stick out.
        const std::array<glm::vec2, 3> head{at + across * half, at - across * half, at + along * (0.22f * s)};
        painter.FillPolygon(head, color);
    };
}

UiImage::Painter ClockIcon(Color face, Color rim, Color hands) {
    return [face, rim, hands](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r), rim);
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r * 0.8f), face);
        // Steps of three hours leave four marks, at 12, 3, 6 and 9. The angle starts at the top
        // and falls by 30 degrees an hour to run clockwise, so i = 3 gives 0 degrees, the right
        // side.
        for (int i = 0; i < 12; i += 3) {
            const glm::vec2 mark = Polar(r * 0.62f, PI * 0.5f - PI / 6.0f * static_cast<float>(i));
            painter.FillEllipse(mark, glm::vec2(r * 0.07f), rim);
        }
        painter.DrawLine({0.0f, 0.0f}, {0.0f, r * 0.52f}, r * 0.13f, hands);
        painter.DrawLine({0.0f, 0.0f}, {r * 0.4f, 0.0f}, r * 0.13f, hands);
        // A hub over the centre hides the corner where the two hands meet.
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r * 0.12f), hands);
    };
}

UiImage::Painter CoinPile(const HudPalette& palette) {
    // Copies the three colours it needs, so the palette itself doesn't have to outlive the
    // painter.
    return [gold = palette.Gold, dark = palette.GoldDark, light = palette.GoldLight](UiPainter& painter) {
        const float s = Side(painter);
        const glm::vec2 coin(0.17f * s, 0.07f * s);  // a coin lying flat
        auto lying = [&](glm::vec2 at) {
            // The dark ellipse sits a little lower than the gold one, so a sliver of it remains
            // visible as the coin's thickness.
            painter.FillEllipse(at - glm::vec2(0.0f, coin.y * 0.45f), coin, dark);
            painter.FillEllipse(at, coin, gold);
            painter.FillEllipse(at + glm::vec2(0.0f, coin.y * 0.1f), coin * 0.62f, light);
        };
        // Three stacks, the middle one highest, then a coin standing in front.
        const std::array<glm::vec3, 3> stacks{
            glm::vec3{-0.24f, -0.26f, 4.0f}, {0.24f, -0.28f, 3.0f}, {0.0f, -0.18f, 6.0f}};
        // Stacks grow from the bottom up, so a higher coin covers most of the one beneath it. A
        // step is 0.9 * 0.07 s = 0.063 s, which puts the sixth coin of the middle stack at -0.18 s
        // + 5 * 0.063 s = 0.135 s.
        for (const glm::vec3& stack : stacks)
            for (int i = 0; i < static_cast<int>(stack.z); ++i)
                lying(glm::vec2(stack.x, stack.y) * s + glm::vec2(0.0f, coin.y * 0.9f * static_cast<float>(i)));
        const glm::vec2 front(0.1f * s, -0.22f * s);
        const float r = 0.17f * s;
        painter.FillEllipse(front, glm::vec2(r), dark);
        painter.FillEllipse(front + glm::vec2(0.0f, r * 0.06f), glm::vec2(r * 0.84f), gold);
        painter.FillArc(front + glm::vec2(0.0f, r * 0.06f), r * 0.56f, r * 0.66f, 0.0f, 360.0f, dark);
        painter.FillEllipse(front + glm::vec2(-r * 0.35f, r * 0.4f), glm::vec2(r * 0.14f, r * 0.08f),
                            Color::FromHex(0xFFFFFF, 180));
        // A sparkle over the heap.
        const glm::vec2 star(-0.2f * s, 0.3f * s);
        const float arm = 0.09f * s;
        // A four-pointed star isn't convex, so it is made of two thin diamonds that cross at its
        // centre.
        const std::array<glm::vec2, 4> vertical{star + glm::vec2(0.0f, arm), star + glm::vec2(arm * 0.22f, 0.0f),
                                                star - glm::vec2(0.0f, arm), star - glm::vec2(arm * 0.22f, 0.0f)};
        const std::array<glm::vec2, 4> horizontal{star + glm::vec2(arm, 0.0f), star + glm::vec2(0.0f, arm * 0.22f),
                                                  star - glm::vec2(arm, 0.0f), star - glm::vec2(0.0f, arm * 0.22f)};
        painter.FillPolygon(vertical, Colors::White);
        painter.FillPolygon(horizontal, Colors::White);
    };
}

UiImage::Painter DazedBlob(Color body, Color shade) {
    return [body, shade](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        // The shade reaches down to -0.96 r and the body only to -0.82 r, while their tops nearly
        // coincide (0.92 r and 0.90 r), so the shadow gathers underneath.
        painter.FillEllipse({0.0f, -r * 0.02f}, glm::vec2(r, r * 0.94f), shade);
        painter.FillEllipse({0.0f, r * 0.04f}, glm::vec2(r * 0.93f, r * 0.86f), body);
        painter.FillEllipse({-r * 0.45f, r * 0.45f}, glm::vec2(r * 0.18f, r * 0.1f), Color::FromHex(0xFFFFFF, 100));
        // Crossed-out eyes and a wobbly frown.
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 eye(side * r * 0.3f, r * 0.14f);
            const float e = r * 0.13f;
            painter.DrawLine(eye + glm::vec2(-e, -e), eye + glm::vec2(e, e), r * 0.08f, INK);
            painter.DrawLine(eye + glm::vec2(-e, e), eye + glm::vec2(e, -e), r * 0.08f, INK);
        }
        painter.FillArc({0.0f, -r * 0.44f}, r * 0.16f, r * 0.24f, 30.0f, 120.0f, INK);
        painter.FillEllipse({r * 0.52f, r * 0.5f}, glm::vec2(r * 0.07f, r * 0.1f), Color::FromHex(0x9CD8FF));
    };
}

UiImage::Painter Ribbon(Color face, Color edge, Color tail) {
    return [face, edge, tail](UiPainter& painter) {
        const glm::vec2 size = painter.Size();
        const float w = size.x * 0.5f;
        const float h = size.y * 0.5f;
        // Half the height of the raised band, leaving room above it and below it.
        const float band = h * 0.78f;
        for (float side : {-1.0f, 1.0f}) {
            const std::array<glm::vec2, 5> end{glm::vec2{side * (w - h * 1.3f), -h},
                                               {side * w, -h},
                                               {side * (w - h * 0.45f), -h * 0.25f},
                                               {side * w, h * 0.5f},
                                               {side * (w - h * 1.3f), h * 0.5f}};
            painter.FillPolygon(end, tail);
        }
        // Edge and face share the same top, at `band`, but the edge goes down to -0.9 h and the
        // face only to -0.7 h, which leaves a strip of 0.2 h below as the band's thickness.
        FillRounded(painter, {-w + h * 0.7f, -band - h * 0.12f}, {2.0f * w - h * 1.4f, band * 2.0f + h * 0.12f},
                    h * 0.3f, edge);
        FillRounded(painter, {-w + h * 0.7f, -band + h * 0.08f}, {2.0f * w - h * 1.4f, band * 2.0f - h * 0.08f},
                    h * 0.3f, face);
        // A pale gloss on the upper half. Its width is 2w - 2h, so the ribbon needs an image wider
        // than it is high.
        FillRounded(painter, {-w + h * 1.0f, band * 0.2f}, {2.0f * w - h * 2.0f, band * 0.55f}, band * 0.27f,
                    Color::FromHex(0xFFFFFF, 50));
    };
}

UiImage::Painter SkipChevrons(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        for (float x : {-0.17f, 0.12f}) {
            const std::array<glm::vec2, 6> chevron{glm::vec2{x - 0.12f, 0.3f} * s,  glm::vec2{x + 0.02f, 0.3f} * s,
                                                   glm::vec2{x + 0.2f, 0.0f} * s,   glm::vec2{x + 0.02f, -0.3f} * s,
                                                   glm::vec2{x - 0.12f, -0.3f} * s, glm::vec2{x + 0.06f, 0.0f} * s};
            // Not convex: drawn as its two arms.
            const std::array<glm::vec2, 4> upper{chevron[0], chevron[1], chevron[2], chevron[5]};
            // Both arms contain the edge from the notch (5) to the tip (2), so they meet without a
            // gap.
            const std::array<glm::vec2, 4> lower{chevron[5], chevron[2], chevron[3], chevron[4]};
            painter.FillPolygon(upper, color);
            painter.FillPolygon(lower, color);
        }
    };
}

UiImage::Painter PowerUp(Color disc, Color arrow) {
    return [disc, arrow](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r), disc);
        const std::array<glm::vec2, 3> head{glm::vec2{0.0f, 0.62f} * r, glm::vec2{0.45f, 0.12f} * r,
                                            glm::vec2{-0.45f, 0.12f} * r};
        painter.FillPolygon(head, arrow);
        // The shaft runs up to 0.16 r and the head starts at 0.12 r, and this overlap hides the
        // seam.
        FillRounded(painter, glm::vec2(-0.18f, -0.58f) * r, glm::vec2(0.36f, 0.74f) * r, 0.08f * r, arrow);
    };
}

UiImage::Painter TickBadge(Color disc, Color tick) {
    return [disc, tick](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r), disc);
        // Both strokes use the point (-0.12, -0.3), so the tick's corner stays closed.
        painter.DrawLine(glm::vec2(-0.42f, 0.02f) * r, glm::vec2(-0.12f, -0.3f) * r, r * 0.2f, tick);
        painter.DrawLine(glm::vec2(-0.12f, -0.3f) * r, glm::vec2(0.45f, 0.34f) * r, r * 0.2f, tick);
    };
}

UiImage::Painter Padlock(Color body, Color shackle) {
    return [body, shackle](UiPainter& painter) {
        const float s = Side(painter);
        painter.FillArc({0.0f, 0.08f * s}, 0.17f * s, 0.27f * s, 0.0f, 180.0f, shackle);
        // The body is drawn after the shackle and its top, at 0.10 s, covers the arc's ends at
        // 0.08 s. The radius of 0.1 s is well below FillRounded's cap for this box, about 0.27 s,
        // so the plain call will do.
        painter.FillRoundedRect(glm::vec2(-0.36f, -0.46f) * s, glm::vec2(0.72f, 0.56f) * s, 0.1f * s, body);
        painter.FillEllipse({0.0f, -0.16f * s}, glm::vec2(0.07f * s), shackle);
    };
}

UiImage::Painter BackArrow(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        const std::array<glm::vec2, 3> head{glm::vec2{-0.4f, 0.0f} * s, glm::vec2{0.02f, -0.34f} * s,
                                            glm::vec2{0.02f, 0.34f} * s};
        painter.FillPolygon(head, color);
        // The shaft starts 0.07 s inside the head. That is more than its corner radius of 0.06 s,
        // so only the corners at the tail end look rounded.
        FillRounded(painter, glm::vec2(-0.05f, -0.12f) * s, glm::vec2(0.45f, 0.24f) * s, 0.06f * s, color);
    };
}

UiImage::Painter StarBadge(Color disc, Color star) {
    return [disc, star](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r), disc);
        // Five triangles from the centre to each point, over a pentagon core: all convex.
        const float outer = r * 0.72f;
        const float inner = r * 0.3f;
        std::array<glm::vec2, 5> core{};
        // The core's corners lie halfway between the star's points: 126, 198, 270, 342 and 54
        // degrees.
        for (int i = 0; i < 5; ++i) core[i] = Polar(inner, PI * 0.5f + PI * 0.4f * static_cast<float>(i) + PI * 0.2f);
        painter.FillPolygon(core, star);
        for (int i = 0; i < 5; ++i) {
            const float at = PI * 0.5f + PI * 0.4f * static_cast<float>(i);
            // The base of a point is one side of the core: the point at 90 degrees stands on the
            // corners at 126 and 54, so the pieces join edge to edge.
            const std::array<glm::vec2, 3> point{Polar(outer, at), Polar(inner, at + PI * 0.2f), Polar(inner, at - PI * 0.2f)};
            painter.FillPolygon(point, star);
        }
    };
}

}  // namespace cf::EconomyArt
