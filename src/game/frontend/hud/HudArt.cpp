/*
 * Draws the HUD's panels and icons from code. Each public function returns a painter closure that
 * holds its colours by value and issues its fills when it is called with a UiPainter. Coordinates
 * have their origin at the rectangle's centre with y up, and sizes are worked out from the
 * painter's size at each call, so one closure fits any rectangle. Later fills cover earlier ones,
 * which makes the order of the calls the layering.
 */
#include "game/frontend/hud/HudArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/UiPainter.h"
#include "game/frontend/hud/HudPalette.h"

namespace cf::HudArt {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Icons measured in fractions of the shorter side fit both ways and keep their proportions in a
// rectangle that is not square.
float Side(const UiPainter& painter) { return std::min(painter.Size().x, painter.Size().y); }

// The angle is in radians, unlike the arcs below, which are given in degrees.
glm::vec2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// Turns counter-clockwise about the origin: (1, 0) turned by PI / 2 becomes (0, 1).
glm::vec2 Turned(glm::vec2 p, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Color Faded(Color color, float factor) { return color.Faded(factor); }

// A rounded rectangle whose corners stay a little under half its shorter side: at exactly half
// the outline repeats points where the straight sides vanish, and the soft edge then spikes.
void FillRounded(UiPainter& painter, glm::vec2 min, glm::vec2 size, float radius, Color color) {
    if (color.A == 0) return;
    // A 100 by 40 rectangle, for example, gets a radius of at most 19.2.
    painter.FillRoundedRect(min, size, std::min(radius, 0.48f * std::min(size.x, size.y)), color);
}

// An ellipse turned by `angle`, as a polygon.
void FillTurnedEllipse(UiPainter& painter, glm::vec2 center, glm::vec2 radii, float angle, Color color) {
    std::array<glm::vec2, 24> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(points.size());
        // The circle point is stretched by the radii before it is turned; the other way round the
        // ellipse's axes would stay upright.
        points[i] = center + Turned({radii.x * std::cos(a), radii.y * std::sin(a)}, angle);
    }
    painter.FillPolygon(points, color);
}

// Builds the concave star from convex pieces: five triangular spikes and the pentagon between
// them. The tips are 72 degrees apart, starting straight up, with an inner corner 36 degrees to
// either side of each.
void FillStar(UiPainter& painter, glm::vec2 center, float outer, float inner, Color color) {
    std::array<glm::vec2, 5> core;
    for (int i = 0; i < 5; ++i) {
        const float tip = PI * 0.5f + 2.0f * PI * static_cast<float>(i) / 5.0f;
        const float left = tip - PI / 5.0f;
        const float right = tip + PI / 5.0f;
        const std::array<glm::vec2, 3> spike{center + Polar(outer, tip), center + Polar(inner, left),
                                             center + Polar(inner, right)};
        painter.FillPolygon(spike, color);
        // A spike's right inner corner is the next one's left, so the right ones alone give the
        // whole pentagon, in order.
        core[static_cast<std::size_t>(i)] = center + Polar(inner, right);
    }
    painter.FillPolygon(core, color);
}

}  // namespace

UiImage::Painter Panel(PanelLook look) {
    return [look](UiPainter& painter) {
        const glm::vec2 size = painter.Size();
        const glm::vec2 min = -size * 0.5f;
        // Three widening layers of a third of the shadow's strength make its edge soft.
        for (int layer = 3; layer >= 1; --layer) {
            // A spread of 12 gives layers of 12, 8 and 4. The corner radius grows by the same
            // amount, which keeps the corners concentric with the panel's.
            const float spread = look.ShadowSpread * static_cast<float>(layer) / 3.0f;
            FillRounded(painter, min - glm::vec2(spread, spread + look.ShadowDrop), size + glm::vec2(spread * 2.0f),
                                    look.Radius + spread, Faded(look.Shadow, 1.0f / 3.0f));
        }
        FillRounded(painter, min, size, look.Radius, look.Edge);
        // The face is shorter by Depth and raised by it, so the tops line up and a strip of the
        // edge colour shows along the bottom.
        const glm::vec2 face(size.x, size.y - look.Depth);
        FillRounded(painter, min + glm::vec2(0.0f, look.Depth), face, look.Radius, look.Face);
        // Capped at a fifth of the width, so even a large radius leaves the sheen at least 60% of
        // the face.
        const float inset = std::min(look.Radius * 0.6f, face.x * 0.2f);
        const float sheenHeight = face.y * 0.32f;
        // The sheen's top sits 8% of the face's height below the panel's top.
        FillRounded(painter, {min.x + inset, size.y * 0.5f - sheenHeight - face.y * 0.08f},
                                {face.x - inset * 2.0f, sheenHeight}, sheenHeight * 0.5f, look.Sheen);
    };
}

UiImage::Painter Gear(Color body, Color hole) {
    return [body, hole](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const float a = 2.0f * PI * static_cast<float>(i) / 8.0f;
            const glm::vec2 along = Polar(1.0f, a);
            const glm::vec2 across(-along.y, along.x);
            const float half = r * 0.17f;
            // Each tooth starts at half the radius, well under the body disc of 0.74, so no seam
            // shows where they join. It is 1.2 times as wide there as at its tip.
            const std::array<glm::vec2, 4> tooth{along * (r * 0.5f) - across * half * 1.2f,
                                                 along * r - across * half, along * r + across * half,
                                                 along * (r * 0.5f) + across * half * 1.2f};
            painter.FillPolygon(tooth, body);
        }
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r * 0.74f), body);
        // The hole is painted over the body, not cut out, so its colour shows instead of what lies
        // behind the icon.
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r * 0.3f), hole);
    };
}

UiImage::Painter Speaker(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        // Moves the whole icon left, which puts the centre of the sound waves on the rectangle's
        // own centre.
        const glm::vec2 shift(-0.08f * s, 0.0f);
        FillRounded(painter, shift + glm::vec2(-0.36f, -0.13f) * s, glm::vec2(0.18f, 0.26f) * s, 0.03f * s, color);
        const std::array<glm::vec2, 4> cone{shift + glm::vec2(-0.2f, -0.13f) * s, shift + glm::vec2(0.06f, -0.33f) * s,
                                            shift + glm::vec2(0.06f, 0.33f) * s, shift + glm::vec2(-0.2f, 0.13f) * s};
        painter.FillPolygon(cone, color);
        const glm::vec2 hub = shift + glm::vec2(0.08f, 0.0f) * s;
        // Starting at -50 degrees and sweeping 100 centres each wave on the direction to the
        // right.
        painter.FillArc(hub, 0.13f * s, 0.2f * s, -50.0f, 100.0f, color);
        painter.FillArc(hub, 0.27f * s, 0.34f * s, -50.0f, 100.0f, color);
    };
}

UiImage::Painter Note(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        const float tilt = 0.35f;
        FillTurnedEllipse(painter, glm::vec2(-0.2f, -0.24f) * s, glm::vec2(0.13f, 0.095f) * s, tilt, color);
        FillTurnedEllipse(painter, glm::vec2(0.22f, -0.17f) * s, glm::vec2(0.13f, 0.095f) * s, tilt, color);
        const float stem = 0.065f * s;
        // Each stem stands 0.115 to the right of its note head's centre, so it starts inside the
        // head. The second note is 0.07 higher throughout.
        painter.DrawLine(glm::vec2(-0.085f, -0.2f) * s, glm::vec2(-0.085f, 0.3f) * s, stem, color);
        painter.DrawLine(glm::vec2(0.335f, -0.13f) * s, glm::vec2(0.335f, 0.37f) * s, stem, color);
        // The ends match the stems' outer sides (-0.085 less half of 0.065 is about -0.118). The
        // beam rises by the same 0.07 as the notes and covers the stems' tops.
        const std::array<glm::vec2, 4> beam{glm::vec2(-0.118f, 0.2f) * s, glm::vec2(0.368f, 0.27f) * s,
                                            glm::vec2(0.368f, 0.4f) * s, glm::vec2(-0.118f, 0.33f) * s};
        painter.FillPolygon(beam, color);
    };
}

UiImage::Painter Phone(Color body, Color screen) {
    return [body, screen](UiPainter& painter) {
        const float s = Side(painter);
        const glm::vec2 size = glm::vec2(0.4f, 0.72f) * s;
        FillRounded(painter, -size * 0.5f, size, 0.08f * s, body);
        const glm::vec2 inset = glm::vec2(0.045f, 0.11f) * s;
        // The height loses 1.7 insets but the screen starts one inset up, which leaves a deep
        // border below for the button and a thinner one of 0.7 above.
        FillRounded(painter, -size * 0.5f + glm::vec2(inset.x, inset.y), size - glm::vec2(inset.x * 2.0f, inset.y * 1.7f),
                                0.03f * s, screen);
        painter.FillEllipse({0.0f, -size.y * 0.5f + inset.y * 0.5f}, glm::vec2(0.028f * s), screen);
        const float thickness = 0.05f * s;
        // Two bars on either side of the body, the outer one shorter, like spreading vibration.
        for (float side : {-1.0f, 1.0f}) {
            painter.DrawLine({side * 0.3f * s, -0.14f * s}, {side * 0.3f * s, 0.14f * s}, thickness, body);
            painter.DrawLine({side * 0.4f * s, -0.08f * s}, {side * 0.4f * s, 0.08f * s}, thickness, body);
        }
    };
}

UiImage::Painter PreviewArrow(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        const float thickness = 0.1f * s;
        const glm::vec2 from{-0.36f * s, -0.3f * s};
        const glm::vec2 tip{0.18f * s, 0.06f * s};
        // The shaft ends just inside the head's rear edge, so the two join without the thick line
        // showing past the point.
        painter.DrawLine(from, tip - glm::vec2(0.08f, 0.055f) * s, thickness, color);
        const std::array<glm::vec2, 3> head{tip + glm::vec2(0.1f, 0.07f) * s, tip + glm::vec2(-0.16f, 0.02f) * s,
                                            tip + glm::vec2(0.02f, -0.17f) * s};
        painter.FillPolygon(head, color);
        const glm::vec2 plus{0.2f * s, 0.33f * s};
        painter.DrawLine(plus - glm::vec2(0.13f * s, 0.0f), plus + glm::vec2(0.13f * s, 0.0f), thickness * 0.8f, color);
        painter.DrawLine(plus - glm::vec2(0.0f, 0.13f * s), plus + glm::vec2(0.0f, 0.13f * s), thickness * 0.8f, color);
    };
}

UiImage::Painter Shapes(Color color) {
    return [color](UiPainter& painter) {
        const float s = Side(painter);
        painter.FillEllipse({-0.24f * s, 0.2f * s}, glm::vec2(0.16f * s), color);
        const std::array<glm::vec2, 3> triangle{glm::vec2(0.24f, 0.38f) * s, glm::vec2(0.42f, 0.06f) * s,
                                                glm::vec2(0.06f, 0.06f) * s};
        painter.FillPolygon(triangle, color);
        // Starting at -0.15 with a width of 0.3 centres the square below the other two shapes.
        FillRounded(painter, glm::vec2(-0.15f, -0.44f) * s, glm::vec2(0.3f, 0.3f) * s, 0.03f * s, color);
    };
}

UiImage::Painter Coin(const HudPalette& palette) {
    // Copies the three colours out, so the painter does not depend on the palette staying alive.
    return [gold = palette.Gold, dark = palette.GoldDark, light = palette.GoldLight](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r), dark);
        // Smaller and slightly raised, so the dark rim is 0.09 of the radius at the top and 0.19
        // at the bottom, which reads as thickness.
        painter.FillEllipse({0.0f, r * 0.05f}, glm::vec2(r * 0.86f), gold);
        painter.FillArc({0.0f, r * 0.05f}, r * 0.6f, r * 0.68f, 0.0f, 360.0f, dark);
        FillStar(painter, {0.0f, r * 0.04f}, r * 0.42f, r * 0.18f, light);
        FillTurnedEllipse(painter, {-r * 0.42f, r * 0.42f}, glm::vec2(r * 0.16f, r * 0.09f), PI * 0.25f,
                          Color::FromHex(0xFFFFFF, 170));
    };
}

UiImage::Painter Cross(Color color, Color outline, float thickness) {
    return [color, outline, thickness](UiPainter& painter) {
        const float s = Side(painter);
        const float half = 0.32f * s;
        const glm::vec2 a(-half, -half), b(half, half), c(-half, half), d(half, -half);
        // Both outline strokes go down before both coloured ones; finishing one stroke at a time
        // would draw the second outline across the first. A thickness of 0.1 gives an outline 0.17
        // wide, so 0.035 shows on each side.
        for (const auto& [width, paint] : {std::pair{thickness * 1.7f, outline}, std::pair{thickness, color}}) {
            painter.DrawLine(a, b, width * s, paint);
            painter.DrawLine(c, d, width * s, paint);
        }
    };
}

UiImage::Painter Rays(Color color, int count) {
    return [color, count](UiPainter& painter) {
        // Uses the longer side, so in an oblong rectangle the rays go past the nearer edges.
        const float reach = std::max(painter.Size().x, painter.Size().y) * 0.5f;
        const float step = 2.0f * PI / static_cast<float>(count);
        // Three lengths overlap at a third of the strength each: all three near the centre, two up
        // to 0.7 and one beyond, so the rays weaken outwards in steps.
        for (float length : {1.0f, 0.7f, 0.42f}) {
            for (int i = 0; i < count; ++i) {
                const float a = step * static_cast<float>(i);
                // A ray fills 45% of its share of the circle: with 12 rays a share is 30 degrees
                // and the ray 13.5.
                const float w = step * 0.45f;
                // The middle point reaches 2% further, which bends the outer end instead of
                // cutting it straight.
                const std::array<glm::vec2, 4> wedge{glm::vec2(0.0f), Polar(reach * length, a - w * 0.5f),
                                                     Polar(reach * length * 1.02f, a),
                                                     Polar(reach * length, a + w * 0.5f)};
                painter.FillPolygon(wedge, Faded(color, 1.0f / 3.0f));
            }
        }
    };
}

UiImage::Painter Shines(Color color, int count) {
    return [color, count](UiPainter& painter) {
        const float reach = std::min(painter.Size().x, painter.Size().y) * 0.5f;
        // Nested faint discs add up towards the middle, giving a glow that is brightest at the
        // centre.
        for (float glow : {0.34f, 0.24f, 0.15f})
            painter.FillEllipse({0.0f, 0.0f}, glm::vec2(reach * glow), Faded(color, 0.3f));
        const float step = 2.0f * PI / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float a = step * static_cast<float>(i);
            // Long and short spikes alternate; an odd count puts two long ones side by side where
            // the circle closes.
            const float length = reach * (i % 2 == 0 ? 0.95f : 0.6f);
            const glm::vec2 along = Polar(1.0f, a);
            const glm::vec2 across(-along.y, along.x);
            // A thin kite that is widest at 0.26 of the reach and narrows to a point at both ends.
            const std::array<glm::vec2, 4> spike{along * (reach * 0.12f), along * (reach * 0.26f) - across * (reach * 0.035f),
                                                 along * length, along * (reach * 0.26f) + across * (reach * 0.035f)};
            painter.FillPolygon(spike, color);
        }
    };
}

UiImage::Painter Blob(Color body, Color shade) {
    return [body, shade](UiPainter& painter) {
        const float r = Side(painter) * 0.5f;
        const Color ink = Color::FromHex(0x23203A);
        painter.FillEllipse({0.0f, -r * 0.02f}, glm::vec2(r, r * 0.96f), shade);
        // The body sits higher than the shade and is smaller, so the shade shows about 0.15 of the
        // radius below and almost nothing above.
        painter.FillEllipse({0.0f, r * 0.05f}, glm::vec2(r * 0.93f, r * 0.88f), body);
        FillTurnedEllipse(painter, {-r * 0.45f, r * 0.45f}, glm::vec2(r * 0.2f, r * 0.11f), PI * 0.22f,
                          Color::FromHex(0xFFFFFF, 110));
        for (float side : {-1.0f, 1.0f}) {
            painter.FillEllipse({side * r * 0.3f, r * 0.12f}, glm::vec2(r * 0.19f, r * 0.23f), Colors::White);
            // The pupil lies closer to the middle than the white of its eye, so both eyes look
            // slightly inwards.
            painter.FillEllipse({side * r * 0.26f, r * 0.08f}, glm::vec2(r * 0.1f, r * 0.12f), ink);
            painter.FillEllipse({side * r * 0.23f, r * 0.14f}, glm::vec2(r * 0.035f), Colors::White);
        }
        // Starting at 200 degrees and sweeping 140 centres the arc on straight down, which makes
        // it a smile.
        painter.FillArc({0.0f, -r * 0.18f}, r * 0.16f, r * 0.24f, 200.0f, 140.0f, ink);
    };
}

UiImage::Painter Hand(Color skin, Color outline, Color cuff) {
    return [skin, outline, cuff](UiPainter& painter) {
        // Laid out on a 120 x 150 box around its centre, y up, and scaled to the rectangle.
        const glm::vec2 k = painter.Size() / glm::vec2(HAND_WIDTH, HAND_HEIGHT);
        // One scale for both directions keeps the hand's shape: a 240 by 150 rectangle gives
        // factors 2 and 1, and 1 is used.
        const float unit = std::min(k.x, k.y);
        struct Part {
            glm::vec2 Min, Size;
            float Radius;
        };
        const std::array<Part, 6> parts{{
            {{-34.0f, -8.0f}, {26.0f, 78.0f}, 13.0f},  // the index finger, pointing
            {{-40.0f, -62.0f}, {82.0f, 70.0f}, 26.0f}, // the palm
            {{-10.0f, -6.0f}, {20.0f, 30.0f}, 10.0f},  // three curled fingers
            {{8.0f, -10.0f}, {20.0f, 28.0f}, 10.0f},
            {{24.0f, -16.0f}, {18.0f, 26.0f}, 9.0f},
            {{-36.0f, -74.0f}, {70.0f, 18.0f}, 7.0f},  // the cuff
        }};
        const float rim = 5.0f;
        // Grows a part by the same amount on every side and at its corners, so the grown shape is
        // an even rim around the original.
        auto fill = [&](const Part& part, float grow, glm::vec2 offset, Color color) {
            FillRounded(painter, (part.Min - grow + offset) * unit, (part.Size + 2.0f * grow) * unit,
                        (part.Radius + grow) * unit, color);
        };
        auto thumb = [&](float grow, glm::vec2 offset, Color color) {
            // The negative angle turns the upright ellipse about 32 degrees clockwise.
            FillTurnedEllipse(painter, (glm::vec2(-40.0f, -26.0f) + offset) * unit,
                              glm::vec2(11.0f + grow, 24.0f + grow) * unit, -0.55f, color);
        };
        const glm::vec2 drop(4.0f, -5.0f);
        const Color shadow = outline.Faded(0.3f);
        // Each pass covers all the parts before the next begins. Outlining and filling part by
        // part would leave rim lines where the fingers, thumb and palm overlap.
        for (const Part& part : parts) fill(part, rim, drop, shadow);
        thumb(rim, drop, shadow);
        for (const Part& part : parts) fill(part, rim, glm::vec2(0.0f), outline);
        thumb(rim, glm::vec2(0.0f), outline);
        // Stops before the last part, the cuff, which has its own colour, so the cuff must stay
        // last in the array.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) fill(parts[i], 0.0f, glm::vec2(0.0f), skin);
        thumb(0.0f, glm::vec2(0.0f), skin);
        // Painted after the skin so that it covers the palm's lower end, which it overlaps by 6
        // units.
        fill(parts.back(), 0.0f, glm::vec2(0.0f), cuff);
        // Creases between the curled fingers, and the nail.
        for (float x : {8.0f, 25.0f})
            painter.DrawLine(glm::vec2(x, 12.0f) * unit, glm::vec2(x, -2.0f) * unit, 3.0f * unit, outline.Faded(0.6f));
        // Lies on the index finger's tip, 5 units in from its sides and 6 below its top.
        FillRounded(painter, glm::vec2(-29.0f, 50.0f) * unit, glm::vec2(16.0f, 14.0f) * unit, 6.0f * unit,
                    Color::FromHex(0xFFFFFF, 150));
    };
}

}  // namespace cf::HudArt
