/*
 * Draws the bonus pictures from ellipses, polygons, lines and rounded rectangles. Each factory
 * returns a painter that captures nothing and works out its shapes from the painter's size when it
 * runs; Icon chooses among the factories by type. Coordinates are fractions of half the shorter
 * side, measured from the centre with y upwards, so the pictures lie within about -1 to 1. Later
 * shapes cover earlier ones, which makes the order of the calls part of each picture.
 */
#include "game/bonuses/ui/BonusArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/vec2.hpp>

#include "engine/ui/UiPainter.h"

namespace cf::BonusArt {
namespace {

constexpr float PI = 3.14159265f;

// Taking the shorter side keeps a picture undistorted in an oblong rectangle: 200 by 120 gives
// 120, so the painters' unit is 60.
float Side(const UiPainter& painter) { return std::min(painter.Size().x, painter.Size().y); }

// Rotates `v` about the origin, counter-clockwise for positive angles as y points up: a quarter
// turn takes (0, 1) to (-1, 0).
glm::vec2 Turned(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An arrow pointing up: a triangle head over a shaft, `width` wide, from `bottom` to `top`.
void FillUpArrow(UiPainter& painter, float x, float bottom, float top, float width, Color color) {
    // `width` is the reach of the head to each side of `x`, so the head is twice that across and
    // the shaft 0.9 of it. With width 10 and top 50, the head spans 20 and starts at 40.5, over a
    // shaft 9 wide.
    const float head = width * 0.95f;
    const float neck = top - head;
    const std::array<glm::vec2, 3> tip{glm::vec2(x - width, neck), glm::vec2(x + width, neck), glm::vec2(x, top)};
    painter.FillPolygon(tip, color);
    // The extra 1.0 of height pushes the shaft slightly into the head, so no gap shows at the
    // neck.
    painter.FillRoundedRect({x - width * 0.45f, bottom}, {width * 0.9f, neck - bottom + 1.0f}, width * 0.2f, color);
}

}  // namespace

UiImage::Painter Bomb() {
    return [](UiPainter& painter) {
        const float s = Side(painter) * 0.5f;
        const glm::vec2 body(-0.08f * s, -0.14f * s);
        const float r = 0.66f * s;
        // The fuse from the cap up to the right, the flame at its end.
        painter.DrawLine(body + glm::vec2(0.36f, 0.5f) * s, glm::vec2(0.5f, 0.72f) * s, 0.09f * s,
                         Color::FromHex(0x8A5A2B));
        painter.FillEllipse(glm::vec2(0.58f, 0.78f) * s, glm::vec2(0.2f * s), Color::FromHex(0xFF8A1F));
        painter.FillEllipse(glm::vec2(0.6f, 0.8f) * s, glm::vec2(0.11f * s), Color::FromHex(0xFFE36B));
        // The fuse starts about 0.62 from the body's centre, inside its radius of 0.66, so drawing
        // the body after it hides the fuse's lower end.
        painter.FillEllipse(body, glm::vec2(r), Color::FromHex(0x23203A));
        // The lighter disc is smaller and a little lower, which leaves a dark rim that is thicker
        // at the top.
        painter.FillEllipse(body + glm::vec2(0.0f, -0.04f) * s, glm::vec2(r * 0.9f), Color::FromHex(0x3A3658));
        // The cap the fuse comes out of.
        const glm::vec2 capCentre = body + Turned({0.0f, r}, -0.6f);
        // The corners are laid out around the cap's own centre and turned by the same -0.6 as that
        // centre, so the cap sits square on the body's rim. Change the angles together.
        const std::array<glm::vec2, 4> cap{capCentre + Turned({-0.16f * s, -0.08f * s}, -0.6f),
                                           capCentre + Turned({0.16f * s, -0.08f * s}, -0.6f),
                                           capCentre + Turned({0.13f * s, 0.1f * s}, -0.6f),
                                           capCentre + Turned({-0.13f * s, 0.1f * s}, -0.6f)};
        painter.FillPolygon(cap, Color::FromHex(0x5B5680));
        painter.FillEllipse(body + glm::vec2(-0.28f, 0.26f) * s, glm::vec2(0.15f, 0.1f) * s,
                            Color::FromHex(0xFFFFFF, 150));
    };
}

UiImage::Painter Growth() {
    return [](UiPainter& painter) {
        const float s = Side(painter) * 0.5f;
        const Color dark = Color::FromHex(0x1F9E5C);
        const Color light = Color::FromHex(0x5BE38F);
        struct Arrow {
            float X, Bottom, Top, Width;
        };
        for (const Arrow& a : {Arrow{-0.52f, -0.8f, 0.3f, 0.2f}, Arrow{0.52f, -0.8f, 0.3f, 0.2f},
                               Arrow{0.0f, -0.85f, 0.85f, 0.27f}}) {
            FillUpArrow(painter, a.X * s, a.Bottom * s, a.Top * s, a.Width * s, dark);
            // The light arrow is inset in the dark one to leave a rim. For the middle arrow, dark
            // runs from -0.85 to 0.85 and light from -0.79 to 0.77, at 70% of the width.
            FillUpArrow(painter, a.X * s, (a.Bottom + 0.06f) * s, (a.Top - 0.08f) * s, a.Width * 0.7f * s, light);
        }
    };
}

UiImage::Painter Poison() {
    return [](UiPainter& painter) {
        const float s = Side(painter) * 0.5f;
        const Color glass = Color::FromHex(0x5A3E8C);
        const Color brew = Color::FromHex(0x9BE33D);
        const Color bone = Color::FromHex(0xF4F1FF);
        // Bubbles rising from the neck.
        painter.FillEllipse(glm::vec2(0.18f, 0.78f) * s, glm::vec2(0.12f * s), brew);
        painter.FillEllipse(glm::vec2(-0.14f, 0.9f) * s, glm::vec2(0.08f * s), brew);
        painter.FillEllipse(glm::vec2(0.36f, 0.96f) * s, glm::vec2(0.06f * s), brew);
        // The flask: a neck with a lip over a round belly.
        painter.FillRoundedRect(glm::vec2(-0.18f, 0.1f) * s, glm::vec2(0.36f, 0.5f) * s, 0.06f * s, glass);
        painter.FillRoundedRect(glm::vec2(-0.26f, 0.52f) * s, glm::vec2(0.52f, 0.14f) * s, 0.06f * s, glass);
        painter.FillEllipse(glm::vec2(0.0f, -0.3f) * s, glm::vec2(0.66f * s), glass);
        // The brew is smaller than the belly and set 0.04 lower, so the glass shows 0.14 thick at
        // the top and 0.06 at the bottom.
        painter.FillEllipse(glm::vec2(0.0f, -0.34f) * s, glm::vec2(0.56f * s), brew);
        // The skull on the belly.
        painter.FillEllipse(glm::vec2(0.0f, -0.22f) * s, glm::vec2(0.3f, 0.27f) * s, bone);
        painter.FillRoundedRect(glm::vec2(-0.17f, -0.56f) * s, glm::vec2(0.34f, 0.2f) * s, 0.05f * s, bone);
        // The eyes and the gaps between the teeth are painted in the glass colour, so they have to
        // follow the bone shapes.
        painter.FillEllipse(glm::vec2(-0.12f, -0.24f) * s, glm::vec2(0.08f * s), glass);
        painter.FillEllipse(glm::vec2(0.12f, -0.24f) * s, glm::vec2(0.08f * s), glass);
        painter.DrawLine(glm::vec2(-0.06f, -0.5f) * s, glm::vec2(-0.06f, -0.4f) * s, 0.04f * s, glass);
        painter.DrawLine(glm::vec2(0.06f, -0.5f) * s, glm::vec2(0.06f, -0.4f) * s, 0.04f * s, glass);
    };
}

UiImage::Painter Boost() {
    return [](UiPainter& painter) {
        const float s = Side(painter) * 0.5f;
        FillUpArrow(painter, 0.0f, -0.9f * s, 0.9f * s, 0.62f * s, Color::FromHex(0xFF8A1F));
        FillUpArrow(painter, 0.0f, -0.8f * s, 0.76f * s, 0.48f * s, Color::FromHex(0xFFB347));
        // The bolt, as two convex halves meeting at the kink.
        const Color bolt = Color::FromHex(0xFFF06B);
        const Color edge = Color::FromHex(0xC96A00);
        // The halves overlap between y -0.04 and 0.1, so the bolt has no gap at the kink.
        const std::array<glm::vec2, 4> upper{glm::vec2(0.1f, 0.62f) * s, glm::vec2(-0.3f, -0.04f) * s,
                                             glm::vec2(0.02f, -0.04f) * s, glm::vec2(0.24f, 0.62f) * s};
        const std::array<glm::vec2, 4> lower{glm::vec2(-0.02f, 0.1f) * s, glm::vec2(0.3f, 0.1f) * s,
                                             glm::vec2(-0.1f, -0.7f) * s, glm::vec2(-0.16f, -0.66f) * s};
        // Both outlines go down before either fill; otherwise the lower half's edge would cut
        // across the upper half's yellow. The scaling is about the picture's centre, not the
        // half's own, so (0.3, 0.1) moves to (0.336, 0.112) and corners farther out get a wider
        // edge.
        for (const auto& half : {upper, lower}) {
            std::array<glm::vec2, 4> outline = half;
            for (glm::vec2& p : outline) p *= 1.12f;
            painter.FillPolygon(outline, edge);
        }
        painter.FillPolygon(upper, bolt);
        painter.FillPolygon(lower, bolt);
    };
}

UiImage::Painter Freeze() {
    return [](UiPainter& painter) {
        const float s = Side(painter) * 0.5f;
        const Color edge = Color::FromHex(0x3C7FD6);
        const Color ice = Color::FromHex(0xCFF1FF);
        // The whole flake is drawn wide in the edge colour, then again narrower in ice. Doing both
        // colours arm by arm would let a later arm's edge cover the ice of earlier ones near the
        // centre.
        for (const auto& [width, color] : {std::pair{0.2f, edge}, std::pair{0.11f, ice}}) {
            for (int arm = 0; arm < 6; ++arm) {
                const float a = PI * 0.5f + static_cast<float>(arm) * PI / 3.0f;
                // The vector already points up, so the quarter turn in `a` is taken off again: arm
                // 0 points straight up and arm 1 is turned by 60 degrees.
                const glm::vec2 tip = Turned({0.0f, 0.86f * s}, a - PI * 0.5f);
                painter.DrawLine({0.0f, 0.0f}, tip, width * s, color);
                // Two twigs on each arm, pointing outwards.
                const glm::vec2 fork = tip * 0.58f;
                // The twigs leave at 58% of the arm, are 30% of its length and lean 0.8 radians to
                // either side. They reach about 79% along the arm, short of its tip.
                painter.DrawLine(fork, fork + Turned(tip * 0.3f, 0.8f), width * 0.8f * s, color);
                painter.DrawLine(fork, fork + Turned(tip * 0.3f, -0.8f), width * 0.8f * s, color);
            }
        }
        // The hub covers the crossing of the six arms.
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(0.16f * s), edge);
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(0.1f * s), ice);
    };
}

UiImage::Painter Icon(BonusType type) {
    switch (type) {
        case BonusType::Bomb: return Bomb();
        case BonusType::Multiply: return Growth();
        case BonusType::Poison: return Poison();
        case BonusType::Boost: return Boost();
        case BonusType::Freeze: return Freeze();
    }
    // A value outside the enumerators gets the bomb, so the caller is never handed an empty
    // painter.
    return Bomb();
}

}  // namespace cf::BonusArt
