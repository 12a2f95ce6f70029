/*
 * Turns a skin's look and colours into a back-to-front list of convex polygons with a box around
 * them. SkinFigure::Build runs a FigureBuilder once: it fixes the body's silhouette first, then
 * emits the parts in painting order, and each emitted polygon passes through Add, which drops
 * empty ones, sets the winding and widens the box. Parts that must stay on the body go through
 * AddClipped, which cuts them against the silhouette pieces. The free functions make, turn and
 * clip point lists; clipping relies on counter-clockwise input. Positions come from
 * SkinFigure::Metrics, whose numbers have to match the silhouettes.
 */
#include "game/economy/SkinFigure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "game/map/presentation/ColorBlend.h"

namespace cf {

namespace {

using Points = std::vector<glm::vec2>;

constexpr float PI = std::numbers::pi_v<float>;
// Turns degrees into radians as a factor: -8.0f * DEG is about -0.14.
constexpr float DEG = PI / 180.0f;
constexpr int ROUND_POINTS = 32;
constexpr int ELLIPSE_POINTS = 20;

const Color SHINE = Color::FromHex(0xFFFFFF, 150);
const Color GLINT = Color::FromHex(0xFFFFFF, 230);
const Color GEM = Color::FromHex(0xFF4D8D);

constexpr glm::vec3 STAR{0.52f, 0.54f, 0.31f};  // centre height, point radius, notch radius

// Spots of the Spots pattern: centre and radius.
constexpr std::array<glm::vec3, 6> SPOTS{{
    {-0.24f, 0.30f, 0.075f},
    {0.21f, 0.20f, 0.06f},
    {0.27f, 0.55f, 0.07f},
    {-0.30f, 0.64f, 0.05f},
    {0.06f, 0.86f, 0.055f},
    {-0.06f, 0.12f, 0.045f},
}};
constexpr float STRIPE_FIRST = 0.14f;   // bottom of the lowest stripe
constexpr float STRIPE_HEIGHT = 0.09f;
constexpr float STRIPE_PERIOD = 0.2f;
constexpr int GRADIENT_STEPS = 24;
// How far opaque fills clipped to the star's pieces reach into the neighbouring piece, so that
// their joins don't show.
constexpr float PIECE_OVERLAP = 0.006f;
const Color TONGUE = Color::FromHex(0xFF7A8A);

// Positive when b points to the left of a, with y up. The clipping tests and the sign of the area
// both rest on this.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

glm::vec2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// A positive angle turns counter-clockwise, so the negative tilts of the hat and the bow turn them
// clockwise.
glm::vec2 Turned(glm::vec2 p, glm::vec2 pivot, float angle) {
    const glm::vec2 d = p - pivot;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return pivot + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

// The points run counter-clockwise from the rightmost one, and the first is not repeated at the
// end, because the users of a point list close it themselves.
Points Ellipse(glm::vec2 center, glm::vec2 radii, int count = ELLIPSE_POINTS) {
    Points points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(center + glm::vec2(radii.x * std::cos(a), radii.y * std::sin(a)));
    }
    return points;
}

Points Rect(glm::vec2 min, glm::vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// Corners of radius `radius`; one of exactly half the shorter side (a capsule) leaves no
// straight part there and repeats no point.
Points RoundedRect(glm::vec2 min, glm::vec2 max, float radius, int perCorner = 7) {
    // The centres go counter-clockwise from the bottom right, in step with the start angles of
    // -90, 0, 90 and 180 degrees below. Changing one order without the other would make the
    // outline cross itself.
    const std::array<glm::vec2, 4> centers{{{max.x - radius, min.y + radius},
                                             {max.x - radius, max.y - radius},
                                             {min.x + radius, max.y - radius},
                                             {min.x + radius, min.y + radius}}};
    Points points;
    for (std::size_t corner = 0; corner < centers.size(); ++corner) {
        const float start = -0.5f * PI + 0.5f * PI * static_cast<float>(corner);
        for (int i = 0; i <= perCorner; ++i) {
            const glm::vec2 p = centers[corner] + Polar(radius, start + 0.5f * PI * static_cast<float>(i) / perCorner);
            // When the radius is half the shorter side, one arc ends where the next begins. The
            // bean is 0.7 wide with radius 0.35, so both upper arcs meet at (0, 1.08) and the
            // second copy is dropped here. A repeated point would be an edge without a direction,
            // which Grown can't offset properly.
            if (points.empty() || glm::distance(points.back(), p) > 1e-4f) points.push_back(p);
        }
    }
    // The same meeting can happen between the last arc and the first, as at the bean's lowest
    // point, and the loop compares only with the point before.
    if (points.size() > 1 && glm::distance(points.front(), points.back()) <= 1e-4f) points.pop_back();
    return points;
}

Points Transformed(Points points, glm::vec2 pivot, float angle) {
    for (glm::vec2& p : points) p = Turned(p, pivot, angle);
    return points;
}

// What of a convex polygon lies left of the line from a to b (Sutherland-Hodgman, one edge).
Points ClipLeftOf(const Points& polygon, glm::vec2 a, glm::vec2 b) {
    Points out;
    const glm::vec2 along = b - a;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each step looks at the edge that ends at the current point; for i = 0 that is the
        // closing edge from the last point.
        const glm::vec2 previous = polygon[(i + n - 1) % n];
        const glm::vec2 current = polygon[i];
        const float dp = Cross(along, previous - a);
        const float dc = Cross(along, current - a);
        // The distances to the line have different signs here, so dp - dc can't be zero. With dp =
        // 3 and dc = -1 the crossing lies 0.75 of the way along the edge. It goes in before the
        // current point to keep the winding. Points on the line count as inside.
        if ((dp >= 0.0f) != (dc >= 0.0f)) out.push_back(previous + (current - previous) * (dp / (dp - dc)));
        if (dc >= 0.0f) out.push_back(current);
    }
    return out;
}

// Cuts the subject by each edge of the clip in turn, keeping the left side, so the clip must be
// convex and counter-clockwise; a clockwise one would keep the wrong side. Fewer than three
// remaining points cover no area and give an empty result. A clip without points cuts nothing.
Points ClipToConvex(Points subject, const Points& clip) {
    for (std::size_t i = 0; i < clip.size() && subject.size() >= 3; ++i)
        subject = ClipLeftOf(subject, clip[i], clip[(i + 1) % clip.size()]);
    return subject.size() >= 3 ? subject : Points{};
}

// The left of a line running right is above it, and the left of one running left is below it,
// hence the opposite directions. The result may have fewer than three points, which Add drops.
Points ClipToBand(const Points& subject, float bottom, float top) {
    return ClipLeftOf(ClipLeftOf(subject, {0.0f, bottom}, {1.0f, bottom}), {0.0f, top}, {-1.0f, top});
}

// The quads of a flat ring between two ellipses, each reaching a little into the next so that no
// seam shows between them.
std::vector<Points> EllipseRing(glm::vec2 center, glm::vec2 inner, glm::vec2 outer, int segments) {
    std::vector<Points> quads;
    auto at = [&](glm::vec2 radii, float i) {
        const float a = 2.0f * PI * i / static_cast<float>(segments);
        return center + glm::vec2(radii.x * std::cos(a), radii.y * std::sin(a));
    };
    for (int i = 0; i < segments; ++i) {
        const float from = static_cast<float>(i);
        // A quarter of a segment of overlap. The last quad runs past the full turn and lands on
        // the first one, since sine and cosine repeat, so the ring closes without a special case.
        const float to = from + 1.25f;
        quads.push_back({at(inner, from), at(outer, from), at(outer, to), at(inner, to)});
    }
    return quads;
}

// A band along a curve, `width` wide at its start and tapering to a sixth of that at its end, as
// quads that overlap a little.
std::vector<Points> TaperedStrip(const std::array<glm::vec2, 3>& bezier, float width, int segments) {
    auto point = [&](float u) {
        const float v = 1.0f - u;
        return bezier[0] * (v * v) + bezier[1] * (2.0f * u * v) + bezier[2] * (u * u);
    };
    auto side = [&](float u) {
        // The direction comes from two curve points 0.01 either side of u, held inside the curve
        // at its ends. They must differ, or there is nothing to normalise.
        const glm::vec2 along = glm::normalize(point(std::min(u + 0.01f, 1.0f)) - point(std::max(u - 0.01f, 0.0f)));
        return glm::vec2(-along.y, along.x) * (width * 0.5f * (1.0f - 0.83f * u));
    };
    std::vector<Points> quads;
    for (int i = 0; i < segments; ++i) {
        const float u0 = static_cast<float>(i) / segments;
        // Each quad runs a fifth of a segment into the next; the clamp keeps the last one from
        // passing the end of the curve.
        const float u1 = std::min(1.0f, (static_cast<float>(i) + 1.2f) / segments);
        quads.push_back({point(u0) - side(u0), point(u1) - side(u1), point(u1) + side(u1), point(u0) + side(u0)});
    }
    return quads;
}

// Shoelace formula: positive for counter-clockwise points, negative for clockwise ones, zero for
// an empty list.
float SignedArea(const Points& points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area * 0.5f;
}

// Collects the shapes of one figure. It serves a single Build, after which the results are moved
// out. The look and the colours are held by reference and must live as long as the builder.
class FigureBuilder {
public:
    FigureBuilder(const SkinLook& look, const SkinFigureColors& colors)
        : _look(look), _colors(colors), _metrics(SkinFigure::Metrics(look.Body)) {}

    void Build() {
        // Has to come first: everything clipped to the body, and the body itself, is made from
        // these pieces.
        _silhouette = SilhouettePieces();
        // Horns go in before the feet and the body because later shapes cover earlier ones, so the
        // body hides their roots. Accessory() skips them at the end for the same reason.
        if (_look.Accessory == SkinAccessory::Horns) Horns();
        Feet();
        BodyFill();
        // The gradient tints the body itself, belly and all; the other patterns lie over the belly.
        if (_look.Pattern == SkinPattern::Gradient) Gradient(_look.PatternColor);
        AddClipped(Ellipse(_metrics.BellyCenter, _metrics.BellyRadii),
                   ColorBlend::Lighter(BodyColorAt(_metrics.BellyCenter.y), 0.38f), SkinFigure::Layer::Pattern);
        if (_look.Pattern != SkinPattern::Gradient) Pattern();
        AddClipped(Ellipse(_metrics.ShineCenter, _metrics.ShineRadii), SHINE, SkinFigure::Layer::Pattern);
        Eyes();
        Mouth();
        Accessory();
    }

    std::vector<SkinFigure::Shape> TakeShapes() { return std::move(_shapes); }
    std::vector<Points> TakeSilhouette() { return std::move(_silhouette); }
    glm::vec2 Min() const { return _min; }
    glm::vec2 Max() const { return _max; }

private:
    // An outline takes in what may reach the figure's edge: opaque parts but the pattern and face.
    void Add(Points points, Color fill, SkinFigure::Layer layer) {
        const bool outline =
            layer != SkinFigure::Layer::Pattern && layer != SkinFigure::Layer::Face && fill.A == 255;
        Add(std::move(points), fill, layer, outline);
    }

    void Add(Points points, Color fill, SkinFigure::Layer layer, bool outline) {
        // Clipping often leaves nothing, for example a spot that misses one of the star's arms.
        // Dropping such a result here also keeps it out of the box.
        if (points.size() < 3 || fill.A == 0) return;
        // Shapes promise counter-clockwise points, and Grown would push a clockwise polygon
        // inwards.
        if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
        // The box starts at a real point; otherwise the origin would be counted in even if no
        // shape reached it.
        if (_shapes.empty()) _min = _max = points.front();
        for (const glm::vec2& p : points) {
            _min = glm::min(_min, p);
            _max = glm::max(_max, p);
        }
        _shapes.push_back({std::move(points), fill, layer, outline});
    }

    // Inside the silhouette only.
    void AddClipped(const Points& points, Color fill, SkinFigure::Layer layer) {
        // Only opaque fills may overlap at the joins. A translucent one, such as the shine, would
        // be painted twice there and show a brighter line, so it is cut exactly at each piece's
        // edge.
        const bool overlap = fill.A == 255 && _silhouette.size() > 1;
        for (const Points& piece : _silhouette)
            Add(ClipToConvex(points, overlap ? SkinFigure::Grown(piece, PIECE_OVERLAP) : piece), fill, layer);
    }

    // The pieces must be convex and counter-clockwise as returned, since they are used as clips
    // directly and don't get the winding correction that Add makes. Their sizes are tied to the
    // numbers in Metrics.
    std::vector<Points> SilhouettePieces() const {
        switch (_look.Body) {
            case SkinBody::Round: return {Gumdrop()};
            case SkinBody::Square: return {RoundedRect({-0.44f, 0.04f}, {0.44f, 0.92f}, 0.16f)};
            case SkinBody::Bean: return {RoundedRect({-0.35f, 0.04f}, {0.35f, 1.08f}, 0.35f, 12)};
            case SkinBody::Star: return StarArms();
        }
        return {Gumdrop()};
    }

    // A little wider and flatter at the bottom than an ellipse.
    static Points Gumdrop() {
        Points points;
        for (int i = 0; i < ROUND_POINTS; ++i) {
            const float t = 2.0f * PI * static_cast<float>(i) / ROUND_POINTS;
            const float s = std::sin(t);
            // The width factor runs from 0.93 at the top (s = 1) to 1.07 at the bottom (s = -1),
            // which moves the weight downwards.
            const float x = std::cos(t) * 0.46f * (1.0f - 0.07f * s);
            // The lower half is squeezed to 0.92 of the upper one. With the lift of 0.04 the body
            // spans from about 0.078 to 1.0, the latter being the Top in Metrics.
            const float y = 0.48f + s * (s < 0.0f ? 0.48f * 0.92f : 0.48f);
            points.push_back({x, y + 0.04f});
        }
        return points;
    }

    // Five kites from the centre, each through two notches and the blunted point between them.
    static std::vector<Points> StarArms() {
        const glm::vec2 center(0.0f, STAR.x);
        std::vector<Points> arms;
        for (int i = 0; i < 5; ++i) {
            // The first arm points straight up and the others follow every 72 degrees, with
            // notches 36 degrees to either side. A whole star isn't convex, but each kite is.
            const float tip = 0.5f * PI + 2.0f * PI * static_cast<float>(i) / 5.0f;
            const glm::vec2 right = center + Polar(STAR.z, tip - PI / 5.0f);
            const glm::vec2 left = center + Polar(STAR.z, tip + PI / 5.0f);
            const glm::vec2 point = center + Polar(STAR.y, tip);
            // Both mixes stop 86% of the way from a notch to the point, so each arm ends in a
            // short flat edge instead of a spike.
            arms.push_back({center, right, glm::mix(right, point, 0.86f), glm::mix(left, point, 0.86f), left});
        }
        return arms;
    }

    void BodyFill() {
        for (const Points& piece : _silhouette) Add(piece, _colors.Body, SkinFigure::Layer::Body);
        if (_look.Body != SkinBody::Star) return;
        // The core over the arms hides the seams where they meet.
        Points core;
        // A pentagon through the five notches. The seams run from the centre to the notches, so it
        // covers their whole length.
        for (int i = 0; i < 5; ++i)
            core.push_back(glm::vec2(0.0f, STAR.x) + Polar(STAR.z, 0.5f * PI + PI / 5.0f + 2.0f * PI * i / 5.0f));
        Add(core, _colors.Body, SkinFigure::Layer::Body);
    }

    void Feet() {
        const Color feet = ColorBlend::Darker(_colors.Body, 0.28f);
        // The feet are not clipped; the body, painted afterwards, covers their upper parts.
        for (float side : {-1.0f, 1.0f})
            Add(Ellipse({side * _metrics.FeetX, 0.07f}, {0.15f, 0.08f}), feet, SkinFigure::Layer::Feet);
    }

    void Pattern() {
        const Color color = _look.PatternColor;
        switch (_look.Pattern) {
            case SkinPattern::Solid: return;
            case SkinPattern::Stripes:
                // Stripes start at 0.14, 0.34, 0.54 and so on while below Top. The round body gets
                // five, the last from 0.94 and cut off by the body's outline; the square one, 0.92
                // high, gets four.
                for (float bottom = STRIPE_FIRST; bottom < _metrics.Top; bottom += STRIPE_PERIOD)
                    for (const Points& piece : _silhouette)
                        Add(ClipToBand(piece, bottom, bottom + STRIPE_HEIGHT), color, SkinFigure::Layer::Pattern);
                return;
            case SkinPattern::Spots:
                for (const glm::vec3& spot : SPOTS)
                    AddClipped(Ellipse({spot.x, spot.y}, {spot.z, spot.z}, 16), color, SkinFigure::Layer::Pattern);
                return;
            // Already painted by Build, underneath the belly.
            case SkinPattern::Gradient: return;
        }
    }

    // How much of the gradient's colour lies over the body at height `y`: none at the top,
    // all of the colour's alpha at the feet.
    float GradientAt(float y) const {
        if (_look.Pattern != SkinPattern::Gradient) return 0.0f;
        // With an opaque colour and Top at 1.0, a height of 0.25 gives 0.75. The clamp holds the
        // share at full below the ground and at none above Top.
        return _look.PatternColor.A / 255.0f * std::clamp(1.0f - y / _metrics.Top, 0.0f, 1.0f);
    }

    Color BodyColorAt(float y) const {
        // The pattern colour's alpha already counts in GradientAt as the mixing weight, so it is
        // set to 255 here to keep it from being applied a second time.
        const Color opaque{_look.PatternColor.R, _look.PatternColor.G, _look.PatternColor.B, 255};
        return ColorBlend::Lerp(_colors.Body, opaque, GradientAt(y));
    }

    // Opaque layers that each reach a little less high and are a little more tinted, so the
    // colour builds up towards the feet in steps too small to see. Opaque, so the star's pieces
    // can overlap and hide their joins.
    void Gradient(Color color) {
        if (color.A == 0) return;
        for (int i = 1; i <= GRADIENT_STEPS; ++i) {
            // For Top = 1.0 the upper edges go down from 0.96 to 0.04. Each layer has the colour
            // that belongs at its upper edge and hides the lower part of the layer before it, so
            // the order must run downwards.
            const float top = _metrics.Top * (1.0f - static_cast<float>(i) / (GRADIENT_STEPS + 1));
            AddClipped(Rect({-1.0f, -1.0f}, {1.0f, top}), BodyColorAt(top),
                       SkinFigure::Layer::Pattern);
        }
    }

    void Eyes() {
        const glm::vec2 c = _metrics.FaceCenter;
        const float s = _metrics.EyeSpacing;
        const auto face = SkinFigure::Layer::Face;
        switch (_look.Eyes) {
            case SkinEyes::Round:
                for (float x : {c.x - s, c.x + s}) {
                    Add(Ellipse({x, c.y}, {0.1f, 0.12f}), _colors.EyeWhite, face);
                    Add(Ellipse({x, c.y - 0.015f}, {0.055f, 0.055f}), _colors.Pupil, face);
                    // The glint sits up and to the left in both eyes rather than mirrored, as if
                    // lit from one side.
                    Add(Ellipse({x - 0.02f, c.y + 0.01f}, {0.018f, 0.018f}, 10), GLINT, face);
                }
                return;
            case SkinEyes::Big:
                // The wider whites need the extra 0.01 to stay apart: at the star's spacing of
                // 0.13 their inner edges are still 0.015 from the middle.
                for (float x : {c.x - s - 0.01f, c.x + s + 0.01f}) {
                    Add(Ellipse({x, c.y}, {0.125f, 0.15f}), _colors.EyeWhite, face);
                    Add(Ellipse({x, c.y - 0.02f}, {0.08f, 0.085f}), _colors.Pupil, face);
                    Add(Ellipse({x - 0.03f, c.y + 0.015f}, {0.03f, 0.03f}, 12), GLINT, face);
                    Add(Ellipse({x + 0.03f, c.y - 0.05f}, {0.014f, 0.014f}, 10), GLINT, face);
                }
                return;
            case SkinEyes::Sleepy:
                // The lower halves under heavy lids.
                for (float x : {c.x - s, c.x + s}) {
                    // The lower limit of -1 lies far under any face, so only the cut at the eye's
                    // middle takes effect.
                    Add(ClipToBand(Ellipse({x, c.y}, {0.1f, 0.08f}), -1.0f, c.y), _colors.EyeWhite, face);
                    Add(ClipToBand(Ellipse({x, c.y - 0.02f}, {0.05f, 0.05f}), -1.0f, c.y), _colors.Pupil, face);
                    // The lid is painted last and a little wider than the white (0.115 against
                    // 0.1), so it covers the straight cut edge.
                    Add(RoundedRect({x - 0.115f, c.y - 0.012f}, {x + 0.115f, c.y + 0.02f}, 0.015f, 3), _colors.Pupil, face);
                }
                return;
            case SkinEyes::Cyclops:
                // The single eye stands in the middle, so the spacing plays no part.
                Add(Ellipse({c.x, c.y + 0.01f}, {0.16f, 0.16f}, 28), _colors.EyeWhite, face);
                Add(Ellipse({c.x, c.y - 0.01f}, {0.085f, 0.085f}), _colors.Pupil, face);
                Add(Ellipse({c.x - 0.04f, c.y + 0.04f}, {0.03f, 0.03f}, 12), GLINT, face);
                return;
            case SkinEyes::Shades: Shades(); return;
        }
    }

    void Shades() {
        const glm::vec2 c = _metrics.FaceCenter;
        const float s = _metrics.EyeSpacing;
        const auto face = SkinFigure::Layer::Face;
        // The bridge reaches 0.025 under each lens whatever the spacing is, because its ends and
        // the inner edges of the lenses are both measured from s.
        Add(Rect({c.x - s + 0.08f, c.y + 0.015f}, {c.x + s - 0.08f, c.y + 0.045f}), _colors.Pupil, face);
        for (float x : {c.x - s, c.x + s}) {
            Add(RoundedRect({x - 0.105f, c.y - 0.065f}, {x + 0.105f, c.y + 0.065f}, 0.045f, 5), _colors.Pupil, face);
            Add({{x - 0.075f, c.y - 0.03f}, {x - 0.045f, c.y - 0.03f}, {x - 0.005f, c.y + 0.045f}, {x - 0.035f, c.y + 0.045f}},
                ColorBlend::WithAlpha(GLINT, 0.65f), face);
        }
    }

    // A little open smile: the lower half of an ellipse with the tongue at its bottom.
    void Mouth() {
        const glm::vec2 at = _metrics.FaceCenter + glm::vec2(0.0f, -0.12f);
        const Points mouth = ClipToBand(Ellipse(at, {0.075f, 0.07f}, 24), -1.0f, at.y);
        Add(mouth, _colors.Mouth, SkinFigure::Layer::Face);
        // The tongue reaches 0.09 below the mouth's line but the mouth only 0.07, so it is cut to
        // the mouth's polygon. That polygon can serve as a clip because it keeps the ellipse's
        // counter-clockwise order.
        Add(ClipToConvex(Ellipse(at + glm::vec2(0.0f, -0.06f), {0.045f, 0.03f}, 16), mouth), TONGUE,
            SkinFigure::Layer::Face);
    }

    void Accessory() {
        const float t = _metrics.HeadTop;
        const Color color = _look.AccessoryColor;
        const auto front = SkinFigure::Layer::Accessory;
        switch (_look.Accessory) {
            case SkinAccessory::None:
            case SkinAccessory::Horns: return;
            case SkinAccessory::Hat: {
                // Tipped a little to one side, about the middle of its brim.
                const glm::vec2 pivot(0.0f, t);
                const float tilt = -8.0f * DEG;
                // Brim, crown, band and top are painted in this order, each over the last, and
                // share one pivot and tilt so that they stay together.
                Add(Transformed(Ellipse({0.0f, t}, {0.3f, 0.06f}), pivot, tilt), ColorBlend::Darker(color, 0.2f), front);
                Add(Transformed(Rect({-0.19f, t}, {0.19f, t + 0.3f}), pivot, tilt), color, front);
                Add(Transformed(Rect({-0.19f, t + 0.03f}, {0.19f, t + 0.1f}), pivot, tilt), ColorBlend::Lighter(color, 0.5f),
                    front);
                Add(Transformed(Ellipse({0.0f, t + 0.3f}, {0.19f, 0.045f}), pivot, tilt), ColorBlend::Lighter(color, 0.15f),
                    front);
                return;
            }
            case SkinAccessory::Crown: {
                for (float x : {-0.2f, 0.0f, 0.2f}) {
                    Add({{x - 0.09f, t + 0.04f}, {x + 0.09f, t + 0.04f}, {x, t + 0.24f}}, color, front);
                    Add(Ellipse({x, t + 0.245f}, {0.03f, 0.03f}, 10), ColorBlend::Lighter(color, 0.45f), front);
                }
                // The band comes after the spikes and hides their feet: they start at t + 0.04
                // while it reaches t + 0.06.
                Add(Rect({-0.25f, t - 0.06f}, {0.25f, t + 0.06f}), color, front);
                Add(Rect({-0.25f, t - 0.06f}, {0.25f, t - 0.03f}), ColorBlend::Darker(color, 0.18f), front);
                Add(Ellipse({0.0f, t}, {0.045f, 0.045f}, 14), GEM, front);
                return;
            }
            case SkinAccessory::Halo: {
                // Measured from the silhouette's top rather than from HeadTop, so that it floats:
                // on the round body the centre is at 1.14 and the ring's lower edge at 1.055.
                const glm::vec2 at(0.0f, _metrics.Top + 0.14f);
                // It glows rather than being outlined.
                Add(Ellipse(at, {0.34f, 0.12f}, 24), ColorBlend::WithAlpha(color, color.A / 255.0f * 0.25f), front, false);
                for (Points& quad : EllipseRing(at, {0.19f, 0.045f}, {0.27f, 0.085f}, 28))
                    Add(std::move(quad), color, front, false);
                return;
            }
            case SkinAccessory::Bow: Bow(); return;
        }
    }

    // Two horns growing out of the top of the head, bending out and then up.
    void Horns() {
        const float t = _metrics.HeadTop;
        const Color color = _look.AccessoryColor;
        const Color tip = ColorBlend::Lighter(color, 0.4f);
        for (float side : {-1.0f, 1.0f}) {
            const std::array<glm::vec2, 3> curve{
                {{side * 0.2f, t - 0.16f}, {side * 0.44f, t - 0.06f}, {side * 0.36f, t + 0.2f}}};
            // The strip starts 0.2 wide inside the head and ends about 0.034 wide.
            const std::vector<Points> quads = TaperedStrip(curve, 0.2f, 6);
            // The last two of the six quads, i = 4 and 5, take the lighter tip colour.
            for (std::size_t i = 0; i < quads.size(); ++i)
                Add(quads[i], i + 2 < quads.size() ? color : tip, SkinFigure::Layer::BackAccessory);
            // A radius of 0.018 just covers the strip's end, which is 0.017 to either side, and
            // rounds it off.
            Add(Ellipse(curve[2], glm::vec2(0.018f), 10), tip, SkinFigure::Layer::BackAccessory);
        }
    }

    // Two wings and a knot on the right of the head, tilted outwards.
    void Bow() {
        const glm::vec2 knot(0.26f, _metrics.HeadTop - 0.06f);
        const float tilt = -20.0f * DEG;
        const Color color = _look.AccessoryColor;
        const auto front = SkinFigure::Layer::Accessory;
        for (float side : {-1.0f, 1.0f}) {
            Points wing{{0.0f, -0.025f}, {side * 0.16f, -0.11f}, {side * 0.2f, 0.0f}, {side * 0.16f, 0.11f}, {0.0f, 0.025f}};
            // Mirroring turns the order of the points clockwise, so the left wing is reversed to
            // match the right one.
            if (side < 0.0f) std::reverse(wing.begin(), wing.end());
            // The wing's points are offsets from the knot, so they are moved there first and then
            // turned about it.
            for (glm::vec2& p : wing) p = Turned(knot + p, knot, tilt);
            Add(wing, color, front);
            Points fold{{0.0f, -0.02f}, {side * 0.09f, -0.05f}, {side * 0.09f, 0.05f}, {0.0f, 0.02f}};
            if (side < 0.0f) std::reverse(fold.begin(), fold.end());
            for (glm::vec2& p : fold) p = Turned(knot + p, knot, tilt);
            Add(fold, ColorBlend::Darker(color, 0.18f), front);
        }
        // Painted last to cover the inner ends of both wings and folds.
        Add(Ellipse(knot, {0.05f, 0.05f}, 14), ColorBlend::Darker(color, 0.08f), front);
    }

    const SkinLook& _look;
    const SkinFigureColors& _colors;
    SkinBodyMetrics _metrics;
    std::vector<Points> _silhouette;
    std::vector<SkinFigure::Shape> _shapes;
    glm::vec2 _min{0.0f};
    glm::vec2 _max{0.0f};
};

}  // namespace

// The values fill SkinBodyMetrics by position, so a change in the order of its fields has to be
// made here too. Top repeats the heights used for the silhouettes, such as 0.92 for the square and
// 1.08 for the bean; change both together.
SkinBodyMetrics SkinFigure::Metrics(SkinBody body) {
    switch (body) {
        case SkinBody::Round: return {1.0f, 0.98f, {0.0f, 0.62f}, 0.15f, 0.2f, {0.0f, 0.34f}, {0.29f, 0.21f}, {-0.19f, 0.78f}, {0.1f, 0.06f}};
        case SkinBody::Square: return {0.92f, 0.91f, {0.0f, 0.6f}, 0.16f, 0.22f, {0.0f, 0.32f}, {0.3f, 0.2f}, {-0.25f, 0.77f}, {0.1f, 0.055f}};
        case SkinBody::Bean: return {1.08f, 1.06f, {0.0f, 0.72f}, 0.14f, 0.18f, {0.0f, 0.36f}, {0.24f, 0.22f}, {-0.17f, 0.9f}, {0.08f, 0.06f}};
        case SkinBody::Star: return {STAR.x + STAR.y, 0.86f, {0.0f, 0.57f}, 0.13f, 0.22f, {0.0f, 0.42f}, {0.2f, 0.15f}, {-0.12f, 0.74f}, {0.07f, 0.045f}};
    }
    return Metrics(SkinBody::Round);
}

std::vector<glm::vec2> SkinFigure::Grown(const std::vector<glm::vec2>& points, float width) {
    std::vector<glm::vec2> out;
    const std::size_t n = points.size();
    auto normal = [](glm::vec2 from, glm::vec2 to) {
        // For counter-clockwise points the normal (e.y, -e.x) faces outwards. An edge along +x, at
        // the bottom of a shape, gives one facing down.
        const glm::vec2 e = to - from;
        const float length = glm::length(e);
        return length > 0.0f ? glm::vec2(e.y, -e.x) / length : glm::vec2(0.0f);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 before = normal(points[(i + n - 1) % n], points[i]);
        const glm::vec2 after = normal(points[i], points[(i + 1) % n]);
        const glm::vec2 sum = before + after;
        const float length = glm::length(sum);
        // Opposite normals cancel out and leave no direction to share, so the next edge's normal
        // is used.
        const glm::vec2 miter = length > 0.0f ? sum / length : after;
        // Sharp corners are capped, so a thin point does not shoot out.
        out.push_back(points[i] + miter * (width / std::max(glm::dot(miter, after), 0.3f)));
    }
    return out;
}

SkinFigure SkinFigure::Build(const SkinLook& look, const SkinFigureColors& colors) {
    // The builder only refers to the look and the colours, which is fine inside this call; the
    // figure takes over the finished lists and keeps no link to either.
    FigureBuilder builder(look, colors);
    builder.Build();
    SkinFigure figure;
    figure._shapes = builder.TakeShapes();
    figure._silhouette = builder.TakeSilhouette();
    figure._min = builder.Min();
    figure._max = builder.Max();
    return figure;
}

}  // namespace cf
