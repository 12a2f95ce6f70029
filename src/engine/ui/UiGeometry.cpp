/*
 * Builds outlines from boxes, cuts them down to the filled part and turns the result into
 * triangles with a soft edge. FillRegion takes an outline and gives a region plus a hub, a point
 * that sees the whole region, and FillStar fans triangles around such a hub. Outlines are convex,
 * run counter-clockwise with y up, and close implicitly from the last point to the first. Results
 * go into the caller's vectors, and nothing is kept between calls.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/platform/ShapeBatch.h"

namespace cf {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.0f * PI;
constexpr float ANGLE_EPSILON = 1e-5f;
constexpr float MIN_MITER_COS = 0.25f;  // caps the corner stretch of the soft band at 4x

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Gives zero for a vector of almost no length, so repeated points don't produce NaN.
glm::vec2 SafeNormalize(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec2(0.0f);
}

// Maps an angle to the range from 0 to a full turn: fmod keeps the sign, so -90 degrees needs a
// turn added to become 270.
float WrapAngle(float angle) {
    angle = std::fmod(angle, TWO_PI);
    return angle < 0.0f ? angle + TWO_PI : angle;
}

// Where a ray from `origin` (inside the convex outline) leaves it.
glm::vec2 ExitPoint(std::span<const glm::vec2> outline, glm::vec2 origin, float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    float best = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 edge = outline[(i + 1) % outline.size()] - a;
        const float denominator = Cross(direction, edge);
        // An edge parallel to the ray has no single crossing; its neighbours supply the exit
        // point.
        if (std::abs(denominator) < 1e-9f) continue;
        const float t = Cross(a - origin, edge) / denominator;
        const float u = Cross(a - origin, direction) / denominator;
        // t is the distance along the ray and u the position on the edge, with a little slack so
        // that a ray through a corner isn't missed by both edges. Crossings behind the origin have
        // a negative t and lose to the initial 0.
        if (u >= -1e-4f && u <= 1.0f + 1e-4f) best = std::max(best, t);
    }
    return origin + direction * best;
}

// Keeps the part of a convex polygon where dot(p, normal) <= limit.
void ClipHalfPlane(std::span<const glm::vec2> polygon, glm::vec2 normal, float limit, std::vector<glm::vec2>& out) {
    // The output is cleared before the polygon is read, so the two must not share storage.
    out.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = glm::dot(a, normal) - limit;
        const float db = glm::dot(b, normal) - limit;
        if (da <= 0.0f) out.push_back(a);
        // Adds the crossing point when the edge passes from one side to the other: distances of -2
        // and 6 cut it at a quarter of its length. The strict comparisons keep a corner that lies
        // on the line from being added twice.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

glm::vec2 Centroid(std::span<const glm::vec2> points) {
    glm::vec2 sum(0.0f);
    for (glm::vec2 p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

bool BandRegion(std::span<const glm::vec2> outline, const UiBox& box, const FillSettings& fill,
                std::vector<glm::vec2>& region, glm::vec2& hub) {
    const bool horizontal = fill.Method == FillMethod::Horizontal;
    const bool fromFar = horizontal ? fill.Origin == FillOrigin::Right : fill.Origin == FillOrigin::Top;
    const glm::vec2 axis = horizontal ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f);
    const float lo = glm::dot(box.Min, axis);
    const float length = glm::dot(box.Size, axis);
    if (fromFar) {
        // Keeping the far side means flipping both the normal and the limit. For a box from 10 to
        // 110 and an amount of 0.3, filling from the right keeps x >= 80, written as -x <= -80;
        // filling from the left keeps x <= 40.
        ClipHalfPlane(outline, -axis, -(lo + length * (1.0f - fill.Amount)), region);
    } else {
        ClipHalfPlane(outline, axis, lo + length * fill.Amount, region);
    }
    // A thin band can miss the outline or touch it in a point or line, which leaves nothing to
    // fill.
    if (region.size() < 3) return false;
    // The average of a convex region's corners lies inside it, so it can serve as the hub.
    hub = Centroid(region);
    return true;
}

bool RadialRegion(std::span<const glm::vec2> outline, const UiBox& box, const FillSettings& fill,
                  std::vector<glm::vec2>& region, glm::vec2& hub) {
    float start = 0.0f;
    float sweep = 0.0f;
    RadialSweep(fill, start, sweep);
    const float turn = sweep < 0.0f ? -1.0f : 1.0f;
    const float total = std::abs(sweep);
    hub = box.Center();
    // Angle from the start of the slice in the direction of the sweep, so one comparison with
    // total serves both directions.
    auto progress = [&](glm::vec2 p) {
        const glm::vec2 d = p - hub;
        return WrapAngle(turn * (std::atan2(d.y, d.x) - start));
    };

    // The outline runs counter-clockwise, so its corners come in order of progress when
    // walked forwards for a counter-clockwise slice and backwards for a clockwise one.
    const std::size_t n = outline.size();
    // Begins with the corner reached first by the sweep; from there progress grows until the walk
    // comes round.
    std::size_t first = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (progress(outline[i]) < progress(outline[first])) first = i;
    }
    region.clear();
    region.push_back(hub);
    // A quarter slice of a square, clockwise from the top, becomes the hub, the top middle, the
    // top-right corner (progress 45 degrees) and the right middle. The bottom-right corner, at 135
    // degrees, ends the walk.
    region.push_back(ExitPoint(outline, hub, start));
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = turn > 0.0f ? (first + k) % n : (first + n - k) % n;
        const float along = progress(outline[i]);
        // Corners that fall on either straight side of the slice are left out, since the exit
        // points already stand there.
        if (along >= total - ANGLE_EPSILON) break;
        if (along > ANGLE_EPSILON) region.push_back(outline[i]);
    }
    region.push_back(ExitPoint(outline, hub, start + sweep));
    return true;
}

}  // namespace

// Edges count as inside on all four sides, so two boxes that touch both contain a point on their
// shared edge.
bool UiBox::Contains(glm::vec2 point) const {
    return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
}

namespace UiMatrix {

glm::mat3 Translation(glm::vec2 offset) {
    glm::mat3 m(1.0f);
    // glm matrices are indexed by column, so m[2] is the translation.
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

glm::mat3 Rotation(float radians) {
    glm::mat3 m(1.0f);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    m[0] = glm::vec3(c, s, 0.0f);
    m[1] = glm::vec3(-s, c, 0.0f);
    return m;
}

glm::mat3 Scale(glm::vec2 scale) {
    glm::mat3 m(1.0f);
    m[0][0] = scale.x;
    m[1][1] = scale.y;
    return m;
}

glm::vec2 Apply(const glm::mat3& matrix, glm::vec2 point) { return glm::vec2(matrix * glm::vec3(point, 1.0f)); }

// The zero third coordinate drops the translation, as suits directions and sizes.
glm::vec2 ApplyToVector(const glm::mat3& matrix, glm::vec2 vector) {
    return glm::vec2(matrix * glm::vec3(vector, 0.0f));
}

// Tests the determinant of the 2x2 part, which is that of the whole matrix when its bottom row is
// 0, 0, 1. A matrix that flattens the plane, such as one with a zero scale, returns false and
// leaves inverse untouched.
bool Invert(const glm::mat3& matrix, glm::mat3& inverse) {
    const float det = matrix[0][0] * matrix[1][1] - matrix[1][0] * matrix[0][1];
    if (std::abs(det) < 1e-12f) return false;
    inverse = glm::inverse(matrix);
    return true;
}

// Averages the lengths of the two transformed axes, so rotation has no effect and a scale of 2 by
// 4 gives 3.
float MeanScale(const glm::mat3& matrix) {
    return 0.5f * (glm::length(glm::vec2(matrix[0])) + glm::length(glm::vec2(matrix[1])));
}

}  // namespace UiMatrix

namespace UiOutline {

// Like the other outline functions, appends to out without clearing it.
void Rectangle(const UiBox& box, std::vector<glm::vec2>& out) {
    const glm::vec2 lo = box.Min;
    const glm::vec2 hi = box.Max();
    out.push_back(lo);
    out.push_back({hi.x, lo.y});
    out.push_back(hi);
    out.push_back({lo.x, hi.y});
}

void RoundedRectangle(const UiBox& box, float radius, int segments, std::vector<glm::vec2>& out) {
    // Half the shorter side is the largest radius at which the corner arcs still fit.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(box.Size.x, box.Size.y));
    if (radius <= 0.0f || segments < 1) {
        Rectangle(box, out);
        return;
    }
    const glm::vec2 lo = box.Min + radius;
    const glm::vec2 hi = box.Max() - radius;
    const glm::vec2 centers[4] = {{hi.x, lo.y}, hi, {lo.x, hi.y}, lo};  // from the bottom-right, counter-clockwise
    for (int corner = 0; corner < 4; ++corner) {
        // The arcs start at -90, 0, 90 and 180 degrees, in the order of the centres. Both ends of
        // an arc are emitted, giving 4 * (segments + 1) points, and the straight sides are the
        // gaps between arcs.
        const float from = -0.5f * PI + 0.5f * PI * static_cast<float>(corner);
        for (int i = 0; i <= segments; ++i) {
            const float t = from + 0.5f * PI * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back(centers[corner] + radius * glm::vec2(std::cos(t), std::sin(t)));
        }
    }
}

void Ellipse(glm::vec2 center, glm::vec2 radii, int segments, std::vector<glm::vec2>& out) {
    segments = std::max(segments, 3);
    // Stops before the full turn, which would repeat the first point.
    for (int i = 0; i < segments; ++i) {
        const float t = TWO_PI * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(center + radii * glm::vec2(std::cos(t), std::sin(t)));
    }
}

}  // namespace UiOutline

// The sweep is signed: an amount of 0.25 gives -90 degrees clockwise and +90 degrees otherwise.
void RadialSweep(const FillSettings& fill, float& startAngle, float& sweep) {
    switch (fill.Origin) {
        case FillOrigin::Bottom: startAngle = -0.5f * PI; break;
        case FillOrigin::Right: startAngle = 0.0f; break;
        case FillOrigin::Top: startAngle = 0.5f * PI; break;
        case FillOrigin::Left: startAngle = PI; break;
    }
    // Clockwise on a y-up plane is towards smaller angles.
    sweep = std::clamp(fill.Amount, 0.0f, 1.0f) * TWO_PI * (fill.Clockwise ? -1.0f : 1.0f);
}

// False means there is nothing to draw. The outline must not be a view of region, which is cleared
// first.
bool FillRegion(std::span<const glm::vec2> outline, const UiBox& box, const FillSettings& fill,
                std::vector<glm::vec2>& region, glm::vec2& hub) {
    region.clear();
    if (outline.size() < 3 || box.Size.x <= 0.0f || box.Size.y <= 0.0f) return false;
    // A full fill takes the outline whole, so the band and radial code deals with amounts strictly
    // between 0 and 1.
    if (fill.Method == FillMethod::None || fill.Amount >= 1.0f) {
        region.assign(outline.begin(), outline.end());
        hub = box.Center();
        return true;
    }
    // Written as a negation so that NaN also ends here.
    if (!(fill.Amount > 0.0f)) return false;
    if (fill.Method == FillMethod::Radial360) return RadialRegion(outline, box, fill, region, hub);
    return BandRegion(outline, box, fill, region, hub);
}

// The polygon may run either way and need not be convex, as with a radial slice beyond half a
// turn, but the hub must see its whole border.
void FillStar(ShapeBatch& batch, glm::vec2 hub, std::span<const glm::vec2> polygon, Color color,
              std::vector<ColoredVertex>& scratch) {
    const std::size_t n = polygon.size();
    if (n < 3) return;
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) area += Cross(polygon[i], polygon[(i + 1) % n]);
    // The sign of the area tells the direction of the polygon, and so which side of an edge is
    // outside. Clockwise slices arrive in clockwise order.
    const float outward = area >= 0.0f ? 1.0f : -1.0f;
    auto edgeNormal = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 e = to - from;
        return SafeNormalize(glm::vec2(e.y, -e.x) * outward);
    };
    // The soft band is centred on the true edge, half of it inside and half outside.
    const float half = batch.Feather() * 0.5f;
    const Color clear = color.Faded(0.0f);

    auto inner = [&](std::size_t i, glm::vec2 normal) {
        // Limits the inset to half the distance to the hub so that small shapes don't fold over. A
        // hub that is itself a corner, as in a radial slice, has distance 0 and stays in place.
        const float inset = std::min(half, glm::length(polygon[i] - hub) * 0.5f);
        return polygon[i] - normal * inset;
    };
    auto normalAt = [&](std::size_t i) {
        const glm::vec2 before = edgeNormal(polygon[(i + n - 1) % n], polygon[i]);
        const glm::vec2 after = edgeNormal(polygon[i], polygon[(i + 1) % n]);
        const glm::vec2 miter = SafeNormalize(before + after);
        // Lengthens the corner normal so that both adjoining edges shift by the same distance: at
        // a square corner the dot product is about 0.71 and the length about 1.41.
        return miter / std::max(glm::dot(miter, after), MIN_MITER_COS);
    };

    scratch.clear();
    glm::vec2 normal0 = normalAt(0);
    glm::vec2 normalI = normal0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // Each corner's normal is computed once and shared by its two edges, the last edge reusing
        // the first normal, so neighbouring triangles meet without gaps.
        const glm::vec2 normalJ = j == 0 ? normal0 : normalAt(j);
        const glm::vec2 innerI = inner(i, normalI);
        const glm::vec2 innerJ = inner(j, normalJ);
        scratch.push_back({hub, color});
        scratch.push_back({innerI, color});
        scratch.push_back({innerJ, color});
        // Two triangles per edge fade from the full colour to clear. With them an edge takes 9
        // vertices, so a square takes 36; without a feather it takes 3.
        if (half > 0.0f) {
            const glm::vec2 outerI = polygon[i] + normalI * half;
            const glm::vec2 outerJ = polygon[j] + normalJ * half;
            scratch.push_back({innerI, color});
            scratch.push_back({outerI, clear});
            scratch.push_back({outerJ, clear});
            scratch.push_back({innerI, color});
            scratch.push_back({outerJ, clear});
            scratch.push_back({innerJ, color});
        }
        normalI = normalJ;
    }
    batch.AddTriangles(scratch);
}

}  // namespace cf
