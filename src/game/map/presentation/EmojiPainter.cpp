/*
 * Paints an emoji as a stack of flat shapes. Paint first places the pen's frame at the emoji's
 * centre with its radius as the unit, so the shapes are written in fixed coordinates with y
 * upwards and the head as a circle of radius 1. It then builds a short-lived Emoji around the pen
 * and calls the method for the kind. Later shapes cover earlier ones, so the order of calls within
 * each method is part of the picture.
 */
#include "game/map/presentation/EmojiPainter.h"

#include <array>
#include <cmath>

#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/ShapePen.h"

namespace cf {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float DEG = PI / 180.0f;
// The faces keep these fixed colours whatever palette is in use; only the outline colour and width
// come from the style.
const Color YELLOW = Color::FromHex(0xFFD23F);
const Color RED = Color::FromHex(0xFF4D5E);
const Color ANGRY = Color::FromHex(0xFF6A3D);
const Color BONE = Color::FromHex(0xF4F1EA);
const Color BLUE = Color::FromHex(0x6EC6FF);
const Color INK = Color::FromHex(0x3A2330);

// Paint fills this by position, so the order of the fields matters. It borrows the pen and relies
// on its frame being set already.
struct Emoji {
    ShapePen& pen;
    float opacity;
    float outline;
    Color outlineColor;

    // Colours go through here once on their way to the pen. HeartShape and StarShape take a colour
    // that is already faded, so fading inside them as well would apply the opacity twice.
    Color Fade(Color c) const { return c.Faded(opacity); }

    void Disc(Color fill) {
        // The grown circle goes down first and the fill covers its middle, leaving just the rim
        // visible. An outline of zero skips the pass.
        if (outline > 0.0f) pen.Circle({0.0f, 0.0f}, 1.0f, Fade(outlineColor), outline);
        pen.Circle({0.0f, 0.0f}, 1.0f, Fade(fill));
        pen.Ellipse({-0.35f, 0.45f}, {0.28f, 0.16f}, Fade(Color{255, 255, 255, 110}));
    }

    void Laugh() {
        Disc(YELLOW);
        pen.Arc({-0.36f, 0.18f}, 0.17f, 0.1f, 20.0f * DEG, 160.0f * DEG, Fade(INK));
        pen.Arc({0.36f, 0.18f}, 0.17f, 0.1f, 20.0f * DEG, 160.0f * DEG, Fade(INK));
        const std::array<glm::vec2, 10> mouth{{{-0.55f, -0.12f}, {0.55f, -0.12f}, {0.5f, -0.32f}, {0.38f, -0.5f},
                                               {0.2f, -0.62f}, {0.0f, -0.66f}, {-0.2f, -0.62f}, {-0.38f, -0.5f},
                                               {-0.5f, -0.32f}, {-0.55f, -0.12f}}};
        // The tenth point repeats the first to close the loop; passing nine leaves that duplicate
        // out of the polygon.
        pen.Polygon(std::span(mouth.data(), 9), Fade(INK));
        pen.Ellipse({0.0f, -0.5f}, {0.22f, 0.1f}, Fade(Color::FromHex(0xFF7A8A)));
    }

    void Heart() {
        // The whole silhouette is drawn grown before any of the fill. Outlining the parts one at a
        // time would leave lines across the heart where circles and triangle overlap.
        if (outline > 0.0f) HeartShape(Fade(outlineColor), outline);
        HeartShape(Fade(RED), 0.0f);
        pen.Ellipse({-0.42f, 0.42f}, {0.16f, 0.1f}, Fade(Color{255, 255, 255, 150}));
    }

    void HeartShape(Color c, float grow) {
        pen.Circle({-0.42f, 0.2f}, 0.5f, c, grow);
        pen.Circle({0.42f, 0.2f}, 0.5f, c, grow);
        pen.Triangle({-0.88f, 0.02f}, {0.88f, 0.02f}, {0.0f, -0.95f}, c, grow);
    }

    void Star() {
        if (outline > 0.0f) StarShape(Fade(outlineColor), outline);
        StarShape(Fade(YELLOW), 0.0f);
    }

    // Five triangles around a pentagon. Tips sit 72 degrees apart starting at the top, with
    // notches 36 degrees to either side at radius 0.42. For i = 0 the tip is at 90 degrees, `left`
    // at 54 and `right` at 126, which is also `left` of the next tip, so collecting `right` alone
    // gives all five corners of the pentagon.
    void StarShape(Color c, float grow) {
        std::array<glm::vec2, 5> inner{};
        for (int i = 0; i < 5; ++i) {
            const float a = PI / 2.0f + 2.0f * PI * static_cast<float>(i) / 5.0f;
            const float b = a + PI / 5.0f;
            const glm::vec2 tip(std::cos(a), std::sin(a));
            const glm::vec2 left(std::cos(a - PI / 5.0f) * 0.42f, std::sin(a - PI / 5.0f) * 0.42f);
            const glm::vec2 right(std::cos(b) * 0.42f, std::sin(b) * 0.42f);
            pen.Triangle(left, tip, right, c, grow);
            inner[static_cast<std::size_t>(i)] = right;
        }
        pen.Polygon(inner, c, grow);
    }

    void Angry() {
        Disc(ANGRY);
        // The brows drop from 0.5 at the outer end to 0.28 near the middle, which makes the frown.
        pen.Stroke({-0.62f, 0.5f}, {-0.15f, 0.28f}, 0.14f, Fade(INK));
        pen.Stroke({0.62f, 0.5f}, {0.15f, 0.28f}, 0.14f, Fade(INK));
        pen.Circle({-0.34f, 0.08f}, 0.12f, Fade(INK));
        pen.Circle({0.34f, 0.08f}, 0.12f, Fade(INK));
        pen.Arc({0.0f, -0.62f}, 0.36f, 0.12f, 40.0f * DEG, 140.0f * DEG, Fade(INK));
    }

    void Skull() {
        // Both outlines precede both fills, so the rim runs round the joined shape and not between
        // the cranium and the jaw.
        if (outline > 0.0f) {
            pen.Circle({0.0f, 0.15f}, 0.85f, Fade(outlineColor), outline);
            pen.Ellipse({0.0f, -0.62f}, {0.48f, 0.3f}, Fade(outlineColor), outline);
        }
        pen.Ellipse({0.0f, -0.62f}, {0.48f, 0.3f}, Fade(BONE));
        pen.Circle({0.0f, 0.15f}, 0.85f, Fade(BONE));
        pen.Ellipse({-0.32f, 0.1f}, {0.22f, 0.25f}, Fade(INK));
        pen.Ellipse({0.32f, 0.1f}, {0.22f, 0.25f}, Fade(INK));
        pen.Triangle({-0.1f, -0.32f}, {0.1f, -0.32f}, {0.0f, -0.15f}, Fade(INK));
        for (float x : {-0.2f, 0.0f, 0.2f}) pen.Stroke({x, -0.55f}, {x, -0.8f}, 0.07f, Fade(INK));
    }

    void Tear() {
        Disc(BLUE);
        // These arcs span 200 to 340 degrees, the opposite half of the ellipse from Laugh's 20 to
        // 160, so the closed eyes curve the other way.
        pen.Arc({-0.34f, 0.12f}, 0.16f, 0.09f, 200.0f * DEG, 340.0f * DEG, Fade(INK));
        pen.Arc({0.34f, 0.12f}, 0.16f, 0.09f, 200.0f * DEG, 340.0f * DEG, Fade(INK));
        pen.Arc({0.0f, -0.72f}, 0.3f, 0.1f, 45.0f * DEG, 135.0f * DEG, Fade(INK));
        pen.Circle({-0.42f, -0.28f}, 0.13f, Fade(Colors::White));
        pen.Triangle({-0.54f, -0.24f}, {-0.3f, -0.24f}, {-0.42f, -0.02f}, Fade(Colors::White));
    }
};

}  // namespace

void EmojiPainter::Paint(ShapePen& pen, EmojiKind kind, glm::vec2 center, float radius, float angle, float opacity,
                         const BattleDrawStyle& style) {
    // Below one pixel of radius, or fully faded, nothing is drawn and the pen's frame is left as
    // it was.
    if (radius < 1.0f || opacity <= 0.0f) return;
    pen.SetUprightFrame(center, radius, {1.0f, 1.0f}, angle);
    Emoji emoji{pen, opacity, style.Outline, style.Palette.Outline};
    switch (kind) {
        case EmojiKind::Laugh: emoji.Laugh(); break;
        case EmojiKind::Heart: emoji.Heart(); break;
        case EmojiKind::Star: emoji.Star(); break;
        case EmojiKind::Angry: emoji.Angry(); break;
        case EmojiKind::Skull: emoji.Skull(); break;
        case EmojiKind::Tear: emoji.Tear(); break;
    }
}

}  // namespace cf
