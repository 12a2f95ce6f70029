/*
 * Draws a body out of simple shapes in a frame where one unit is the body's height and the pose's
 * offset, squash and tilt are already applied. Paint sets that frame and runs the same list of
 * parts twice when an outline is wanted: first grown and in the outline colour, then at true size
 * on top. The outline therefore surrounds the joined silhouette and leaves no lines between parts.
 * A body with its own look is handed to that look instead, and the team's mark comes last in both
 * cases.
 */
#include "game/units/presentation/MutantBodyPainter.h"

#include <array>
#include <cmath>

#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/ShapePen.h"
#include "game/map/presentation/TeamMarkPainter.h"
#include "game/units/presentation/IMutantBodyLook.h"

namespace cf {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float DEG = PI / 180.0f;
constexpr int BODY_POINTS = 28;
const Color HORN = Color::FromHex(0xFFF1D6);
const Color GOLD = Color::FromHex(0xFFC83D);
const Color GEM = Color::FromHex(0xFF4D8D);

// Holds references to the caller's pen, body and palette, so it must not outlive the call that
// makes it. The parts go through Fill and Grow to follow the current pass; details inside the
// silhouette use Fade alone and belong to the fill pass.
struct Painter {
    ShapePen& pen;
    const BodyPaint& body;
    const BattlePalette& palette;
    float outline;  // pixels; 0 none
    bool outlinePass = false;

    Color Fade(Color c) const { return body.Opacity >= 1.0f ? c : c.Faded(body.Opacity); }
    // In the outline pass every part is drawn grown in the outline colour; in the fill pass as it is.
    Color Fill(Color c) const { return Fade(outlinePass ? palette.Outline : c); }
    float Grow() const { return outlinePass ? outline : 0.0f; }

    // A gumdrop: a little wider and flatter at the bottom.
    std::array<glm::vec2, BODY_POINTS> BodyOutline(float width, float top) const {
        // For a top of 0.96 the half height is 0.48: the highest point is 0.96 + 0.04 = 1.0, the
        // Blob's value in TopOf, and the lowest is 0.48 - 0.4416 + 0.04 = 0.078, which leaves room
        // for the feet. The sine narrows the upper half and widens the lower one by up to 7
        // percent.
        std::array<glm::vec2, BODY_POINTS> points{};
        const float halfHeight = top * 0.5f;
        for (int i = 0; i < BODY_POINTS; ++i) {
            const float t = 2.0f * PI * static_cast<float>(i) / BODY_POINTS;
            const float s = std::sin(t);
            const float x = std::cos(t) * width * (1.0f - 0.07f * s);
            const float y = halfHeight + s * (s < 0.0f ? halfHeight * 0.92f : halfHeight);
            points[static_cast<std::size_t>(i)] = {x, y + 0.04f};
        }
        return points;
    }

    void Feet() {
        const Color feet = ColorBlend::Darker(body.Fill, 0.28f);
        pen.Ellipse({-0.2f, 0.07f + body.Pose.FootLift.x}, {0.15f, 0.08f}, Fill(feet), Grow());
        pen.Ellipse({0.2f, 0.07f + body.Pose.FootLift.y}, {0.15f, 0.08f}, Fill(feet), Grow());
    }

    void Horns() {
        for (float side : {-1.0f, 1.0f}) {
            pen.Triangle({side * 0.16f, 0.84f}, {side * 0.34f, 0.8f}, {side * 0.36f, 1.12f}, Fill(HORN), Grow());
        }
    }

    void Spikes() {
        const Color spike = ColorBlend::Darker(body.Fill, 0.22f);
        const std::array<float, 3> xs{-0.2f, 0.0f, 0.2f};
        const std::array<float, 3> heights{1.08f, 1.17f, 1.08f};
        for (std::size_t i = 0; i < xs.size(); ++i)
            pen.Triangle({xs[i] - 0.11f, 0.86f}, {xs[i] + 0.11f, 0.86f}, {xs[i], heights[i]}, Fill(spike), Grow());
    }

    void Crown() {
        // The points start at 1.0, inside the band that ends at 1.02, and the band is drawn after
        // them to cover their bases.
        const std::array<glm::vec2, 4> band{{{-0.22f, 0.9f}, {0.22f, 0.9f}, {0.22f, 1.02f}, {-0.22f, 1.02f}}};
        for (float x : {-0.22f, 0.0f, 0.22f})
            pen.Triangle({x - 0.09f, 1.0f}, {x + 0.09f, 1.0f}, {x, 1.2f}, Fill(GOLD), Grow());
        pen.Polygon(band, Fill(GOLD), Grow());
        if (!outlinePass) pen.Circle({0.0f, 0.96f}, 0.04f, Fade(GEM));
    }

    void Torso() {
        const auto outlinePoints = BodyOutline(0.46f, 0.96f);
        pen.Polygon(outlinePoints, Fill(body.Fill), Grow());
        // The belly and the shine lie within the torso, so they add nothing to the silhouette.
        if (outlinePass) return;
        pen.Ellipse({0.0f, 0.34f}, {0.29f, 0.21f}, Fade(ColorBlend::Lighter(body.Fill, 0.38f)));
        pen.Ellipse({-0.19f, 0.78f}, {0.1f, 0.06f}, Fade(Color{255, 255, 255, 150}));
    }

    void Eye(glm::vec2 at, float look, FaceStyle face) {
        const Color pupil = Fade(palette.EyePupil);
        // The two dead faces return before the closed-eye test, so a jump or dance pose cannot
        // replace their eyes with a squint.
        switch (face) {
            case FaceStyle::Crossed: {
                const float r = 0.065f;
                pen.Stroke(at + glm::vec2(-r, -r), at + glm::vec2(r, r), 0.04f, pupil);
                pen.Stroke(at + glm::vec2(-r, r), at + glm::vec2(r, -r), 0.04f, pupil);
                return;
            }
            case FaceStyle::Dizzy:
                pen.Arc(at, 0.075f, 0.03f, 0.0f, 300.0f * DEG, pupil);
                pen.Arc(at, 0.03f, 0.025f, 90.0f * DEG, 360.0f * DEG, pupil);
                return;
            default:
                break;
        }
        if (body.Pose.EyesClosed) {
            pen.Arc(at + glm::vec2(0.0f, -0.03f), 0.07f, 0.035f, 25.0f * DEG, 155.0f * DEG, pupil);
            return;
        }
        if (face == FaceStyle::Sleepy) {
            pen.Ellipse(at + glm::vec2(0.0f, -0.03f), {0.1f, 0.06f}, Fade(palette.EyeWhite));
            pen.Circle(at + glm::vec2(look * 0.03f, -0.04f), 0.04f, pupil);
            // Drawn after the pupil, so that the lid lies over it.
            pen.Stroke(at + glm::vec2(-0.1f, 0.015f), at + glm::vec2(0.1f, 0.015f), 0.035f, pupil);
            return;
        }
        pen.Ellipse(at, {0.1f, 0.12f}, Fade(palette.EyeWhite));
        // At full look the pupil's edge reaches 0.035 + 0.055 = 0.09 sideways, still inside the
        // white's 0.1. A larger shift or pupil needs a wider eye.
        const glm::vec2 pupilAt = at + glm::vec2(look * 0.035f, -0.015f);
        pen.Circle(pupilAt, 0.055f, pupil);
        pen.Circle(pupilAt + glm::vec2(-0.02f, 0.025f), 0.018f, Fade(Colors::White));
    }

    void Brows(glm::vec2 left, glm::vec2 right) {
        const Color brow = Fade(palette.EyePupil);
        // The inner ends sit lower than the outer ones, 0.1 against 0.16 above the eye, which
        // makes the frown.
        pen.Stroke(left + glm::vec2(-0.1f, 0.16f), left + glm::vec2(0.08f, 0.1f), 0.045f, brow);
        pen.Stroke(right + glm::vec2(0.1f, 0.16f), right + glm::vec2(-0.08f, 0.1f), 0.045f, brow);
    }

    void Mouth(glm::vec2 at, FaceStyle face) {
        const Color mouth = Fade(palette.Mouth);
        switch (face) {
            case FaceStyle::Happy:
                // With closed eyes the smile becomes an open mouth with a tongue, so a happy body
                // laughs while it jumps or dances.
                if (body.Pose.EyesClosed) {
                    pen.Ellipse(at + glm::vec2(0.0f, -0.01f), {0.085f, 0.06f}, mouth);
                    pen.Ellipse(at + glm::vec2(0.0f, -0.04f), {0.045f, 0.025f}, Fade(Color::FromHex(0xFF7A8A)));
                } else {
                    pen.Arc(at + glm::vec2(0.0f, 0.05f), 0.1f, 0.04f, 205.0f * DEG, 335.0f * DEG, mouth);
                }
                return;
            case FaceStyle::Angry:
                pen.Arc(at + glm::vec2(0.0f, -0.07f), 0.09f, 0.04f, 35.0f * DEG, 145.0f * DEG, mouth);
                return;
            case FaceStyle::Sleepy:
                pen.Ellipse(at, {0.035f, 0.03f}, mouth);
                return;
            case FaceStyle::Crossed:
                pen.Stroke(at + glm::vec2(-0.09f, 0.0f), at + glm::vec2(-0.03f, 0.025f), 0.03f, mouth);
                pen.Stroke(at + glm::vec2(-0.03f, 0.025f), at + glm::vec2(0.03f, 0.0f), 0.03f, mouth);
                pen.Stroke(at + glm::vec2(0.03f, 0.0f), at + glm::vec2(0.09f, 0.025f), 0.03f, mouth);
                return;
            case FaceStyle::Dizzy:
                pen.Ellipse(at, {0.06f, 0.07f}, mouth);
                return;
        }
    }

    void Face(glm::vec2 eyesCenter = {0.0f, 0.62f}, float eyeSpacing = 0.15f) {
        const float look = body.Pose.Look;
        // The whole face slides with the look and the pupils slide further inside it: at a look of
        // 1 an open round eye's pupil moves 0.09 + 0.035 = 0.125.
        const glm::vec2 center = eyesCenter + glm::vec2(look * 0.09f, 0.0f);
        const glm::vec2 left = center + glm::vec2(-eyeSpacing, 0.0f);
        const glm::vec2 right = center + glm::vec2(eyeSpacing, 0.0f);
        Eye(left, look, body.Face);
        // A spacing of 0 puts both eyes on one spot, so a single eye is drawn.
        if (eyeSpacing > 0.0f) Eye(right, look, body.Face);
        if (body.Face == FaceStyle::Angry && !body.Pose.EyesClosed) Brows(left, right);
        Mouth(center + glm::vec2(0.0f, -0.18f), body.Face);
    }

    // Back to front: what sticks out behind the head, the feet, the torso, the face, the crown.
    void Pass() {
        if (body.Kind == BodyKind::Horned) Horns();
        if (body.Kind == BodyKind::Spiky) Spikes();
        Feet();
        Torso();
        // The face lies inside the torso's silhouette and needs no outline of its own.
        if (!outlinePass) Face();
        if (body.Kind == BodyKind::Crowned) Crown();
    }
};

}  // namespace

// These heights repeat the tips drawn by Horns, Spikes and Crown and the top of the torso. Change
// them together, or whatever is placed by the body's top will overlap it or float.
float MutantBodyPainter::TopOf(BodyKind kind) {
    switch (kind) {
        case BodyKind::Blob: return 1.0f;
        case BodyKind::Horned: return 1.12f;
        case BodyKind::Spiky: return 1.17f;
        case BodyKind::Crowned: return 1.2f;
    }
    return 1.0f;
}

void MutantBodyPainter::PaintFace(ShapePen& pen, const BodyPaint& body, const BattlePalette& palette,
                                  glm::vec2 eyesCenter, float eyeSpacing) {
    // Outline width 0 and the fill pass, as a face has no outline. The frame is left as the caller
    // set it.
    Painter painter{pen, body, palette, 0.0f};
    painter.Face(eyesCenter, eyeSpacing);
}

void MutantBodyPainter::Paint(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body,
                              const BattlePalette& palette, float outlineWidth) {
    // Half a pixel or less shows nothing, and neither does a fully faded body; both skip the mark
    // as well.
    if (height <= 0.5f || body.Opacity <= 0.0f) return;
    // The pose's y points up and the screen's points down, hence the minus. Offsets are in body
    // heights: a hop of 0.22 on a 100 pixel body lifts it 22 pixels.
    const glm::vec2 origin = feet + glm::vec2(body.Pose.Offset.x, -body.Pose.Offset.y) * height;
    if (body.Look) {
        // The look receives the resting feet, not `origin`; the pose's offset reaches it inside
        // `body`.
        body.Look->PaintBody(pen, feet, height, body, palette, outlineWidth);
    } else {
        pen.SetUprightFrame(origin, height, body.Pose.Squash, body.Pose.Tilt);
        Painter painter{pen, body, palette, outlineWidth};
        if (outlineWidth > 0.0f) {
            painter.outlinePass = true;
            painter.Pass();
            painter.outlinePass = false;
        }
        painter.Pass();
    }
    if (!body.Mark) return;
    // Set here again because the branch with a look sets no frame in this method, and ToScreen
    // below depends on it.
    pen.SetUprightFrame(origin, height, body.Pose.Squash, body.Pose.Tilt);
    const glm::vec2 belly = pen.ToScreen({0.0f, TeamMarkPainter::BELLY_HEIGHT});
    // These radii are in pixels, outside the frame, so the squash has to be applied by hand.
    const glm::vec2 radii = glm::vec2(height * TeamMarkPainter::BELLY_SIZE) * body.Pose.Squash;
    // The same 0.38 lightening as the belly in Torso, so that the mark's colour is chosen against
    // what lies under it. Keep the two equal.
    const Color mark = TeamMarkPainter::On(ColorBlend::Lighter(body.Fill, 0.38f));
    TeamMarkPainter::Paint(pen, *body.Mark, belly, radii, mark.Faded(body.Opacity));
}

}  // namespace cf
