/*
 * Turns shapes into coloured triangles, appended to one vertex list and one index list until
 * Clear. Filled outlines are first laid out as points and outward normals in _outline and
 * _normals, scratch lists that each fill overwrites, and FillOutline then makes the triangles.
 * Rings and arcs go through FillBand, which needs no scratch. Both soften edges with a strip
 * _feather wide, centred on the true edge, across which the colour fades out.
 */
#include "engine/platform/ShapeBatch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace cf {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float MAX_CHORD_ERROR = 0.3f;  // pixels
constexpr int MIN_SEGMENTS = 12;
constexpr int MAX_SEGMENTS = 256;
constexpr float MIN_MITER_COS = 0.25f;  // caps the corner stretch of the soft band at 4x

SDL_Color ToSdl(Color c) { return SDL_Color{c.R, c.G, c.B, c.A}; }

// A vector too short to have a direction gives zero instead of a division by almost nothing;
// DrawLine relies on this to spot a line of no length.
glm::vec2 SafeNormalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec2(0.0f);
}

// Outward normal of the ellipse with these radii at parameter angle t.
glm::vec2 EllipseNormal(glm::vec2 radii, float t) {
    // The normal is (cos t / x radius, sin t / y radius) multiplied through by both radii, which
    // keeps the direction and divides by neither, so a radius of zero is fine.
    return SafeNormalize({std::cos(t) * radii.y, std::sin(t) * radii.x});
}

// The shoelace sum: positive when the points run clockwise on a screen with y down, negative the
// other way.
float SignedArea(std::span<const glm::vec2> points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

}  // namespace

int ShapeBatch::SegmentsFor(float radius) {
    // Radii this small would divide by zero or take acos outside its range below.
    if (radius <= MAX_CHORD_ERROR) return MIN_SEGMENTS;
    // A chord of a circle cut into n parts strays from the arc by radius * (1 - cos(PI / n)); this
    // solves for n. Radius 30 gives PI / acos(0.99), about 22.2, so 23 segments.
    int segments = static_cast<int>(std::ceil(PI / std::acos(1.0f - MAX_CHORD_ERROR / radius)));
    return std::clamp(segments, MIN_SEGMENTS, MAX_SEGMENTS);
}

void ShapeBatch::Clear() {
    _vertices.clear();
    _indices.clear();
}

// The index returned counts from the start of the batch, which is what AddTriangle expects.
int ShapeBatch::AddVertex(glm::vec2 position, Color color, glm::vec2 uv) {
    _vertices.push_back(SDL_Vertex{{position.x, position.y}, ToSdl(color), {uv.x, uv.y}});
    return static_cast<int>(_vertices.size()) - 1;
}

void ShapeBatch::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

// The corners must go round the quad in order, as the two triangles share the diagonal from a to
// c.
void ShapeBatch::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void ShapeBatch::AddTriangles(std::span<const ColoredVertex> vertices) {
    // One or two vertices left over make no triangle and are dropped: 8 vertices add 6.
    std::size_t whole = vertices.size() - vertices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i)
        _indices.push_back(AddVertex(vertices[i].Position, vertices[i].Fill));
}

// The points may wind either way but must form a convex outline, since it is filled as a fan from
// their average.
void ShapeBatch::FillConvexPolygon(std::span<const glm::vec2> points, Color color) {
    // A repeated point would make an edge of no length, whose normal bends the soft edge into a
    // streak; outlines built from arcs that meet (a pill's ends) repeat points, so drop them.
    constexpr float SAME_POINT = 1e-4f;
    _outline.clear();
    for (const glm::vec2& point : points)
        if (_outline.empty() || glm::distance(_outline.back(), point) > SAME_POINT) _outline.push_back(point);
    while (_outline.size() > 1 && glm::distance(_outline.back(), _outline.front()) <= SAME_POINT) _outline.pop_back();
    if (_outline.size() < 3) return;
    const std::span<const glm::vec2> kept(_outline);
    // Flips the edge normals to match the winding, so they point outward for both.
    float sign = SignedArea(kept) >= 0.0f ? 1.0f : -1.0f;
    auto edgeNormal = [&](glm::vec2 from, glm::vec2 to) {
        glm::vec2 e = to - from;
        return SafeNormalize(glm::vec2(e.y, -e.x) * sign);
    };
    _normals.clear();
    glm::vec2 center(0.0f);
    std::size_t n = kept.size();
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 before = edgeNormal(kept[(i + n - 1) % n], kept[i]);
        glm::vec2 after = edgeNormal(kept[i], kept[(i + 1) % n]);
        glm::vec2 miter = SafeNormalize(before + after);
        // Lengthened so that moving the corner along it shifts both edges by the full distance. At
        // a right angle the dot product is about 0.71 and the normal grows to about 1.41.
        _normals.push_back(miter / std::max(glm::dot(miter, after), MIN_MITER_COS));
        center += kept[i];
    }
    FillOutline(center / static_cast<float>(n), color);
}

void ShapeBatch::FillCircle(glm::vec2 center, float radius, Color color) {
    FillEllipse(center, {radius, radius}, color);
}

void ShapeBatch::FillEllipse(glm::vec2 center, glm::vec2 radii, Color color) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    _outline.clear();
    _normals.clear();
    AddEllipseOutline(center, radii, 0.0f, 2.0f * PI, SegmentsFor(std::max(radii.x, radii.y)));
    // FillOutline joins the last point to the first itself, so a repeated one would only add an
    // empty sliver.
    _outline.pop_back();  // the closing point repeats the first
    _normals.pop_back();
    FillOutline(center, color);
}

void ShapeBatch::FillRing(glm::vec2 center, float innerRadius, float outerRadius, Color color) {
    FillEllipseRing(center, {innerRadius, innerRadius}, {outerRadius, outerRadius}, color);
}

void ShapeBatch::FillEllipseRing(glm::vec2 center, glm::vec2 innerRadii, glm::vec2 outerRadii, Color color) {
    // A closed band meets itself where it starts. SDL's software fill can leave that seam
    // uncovered when it runs straight along a row of pixels (drawing into textures), so the
    // ring starts at a slant.
    constexpr float SEAM = 0.3f;  // radians
    FillBand(center, innerRadii, outerRadii, SEAM, SEAM + 2.0f * PI, color);
}

// Angles are in radians from the positive x axis, growing clockwise on screen as y points down.
void ShapeBatch::FillArc(glm::vec2 center, float innerRadius, float outerRadius, float startAngle, float endAngle,
                         Color color) {
    FillBand(center, {innerRadius, innerRadius}, {outerRadius, outerRadius}, startAngle, endAngle, color);
}

void ShapeBatch::FillRoundedRect(glm::vec2 topLeft, glm::vec2 size, float radius, Color color) {
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Half the shorter side at most, so corners can't overlap: a 100 by 20 rectangle asked for
    // radius 30 gets 10 and becomes a pill.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    if (radius < 0.5f) {
        const glm::vec2 corners[4] = {topLeft, topLeft + glm::vec2(size.x, 0.0f), topLeft + size,
                                      topLeft + glm::vec2(0.0f, size.y)};
        FillConvexPolygon(corners, color);
        return;
    }
    // SegmentsFor counts for a whole circle and a corner is a quarter of it: radius 30 gives 23 /
    // 4 = 5.
    int perCorner = std::max(2, SegmentsFor(radius) / 4);
    glm::vec2 inner0 = topLeft + glm::vec2(radius), inner1 = topLeft + size - glm::vec2(radius);
    _outline.clear();
    _normals.clear();
    // The arcs must follow one another clockwise, because the straight sides are just the steps
    // from one arc's last point to the next one's first. Where a pill's arcs meet, the repeated
    // points do no harm: their normals come from the angle, not from an edge.
    AddCornerArc({inner1.x, inner0.y}, radius, -0.5f * PI, perCorner);  // top-right
    AddCornerArc(inner1, radius, 0.0f, perCorner);                       // bottom-right
    AddCornerArc({inner0.x, inner1.y}, radius, 0.5f * PI, perCorner);    // bottom-left
    AddCornerArc(inner0, radius, PI, perCorner);                         // top-left
    FillOutline(topLeft + size * 0.5f, color);
}

void ShapeBatch::DrawLine(glm::vec2 a, glm::vec2 b, float thickness, Color color) {
    glm::vec2 along = SafeNormalize(b - a);
    if (thickness <= 0.0f || along == glm::vec2(0.0f)) return;
    // Half the thickness goes to each side of the line, and the ends are cut square at a and b.
    glm::vec2 side = glm::vec2(-along.y, along.x) * (thickness * 0.5f);
    const glm::vec2 corners[4] = {a + side, b + side, b - side, a - side};
    FillConvexPolygon(corners, color);
}

void ShapeBatch::AddTexturedQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color tint) {
    int first = AddVertex(corners[0], tint, uvs[0]);
    for (int i = 1; i < 4; ++i) AddVertex(corners[i], tint, uvs[i]);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void ShapeBatch::AddEllipseOutline(glm::vec2 center, glm::vec2 radii, float start, float end, int segments) {
    // Both ends are included, so this adds segments + 1 points.
    for (int i = 0; i <= segments; ++i) {
        float t = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
        _outline.push_back(center + glm::vec2(std::cos(t), std::sin(t)) * radii);
        _normals.push_back(EllipseNormal(radii, t));
    }
}

void ShapeBatch::AddCornerArc(glm::vec2 center, float radius, float start, int segments) {
    AddEllipseOutline(center, {radius, radius}, start, start + 0.5f * PI, segments);
}

// A fan from the centre to the outline, then the soft band: solid just inside the edge,
// transparent just outside it.
void ShapeBatch::FillOutline(glm::vec2 center, Color color) {
    std::size_t n = _outline.size();
    if (n < 3) return;
    float half = _feather * 0.5f;
    Color clear = color.Faded(0.0f);
    int hub = AddVertex(center, color);
    int first = static_cast<int>(_vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 p = _outline[i], normal = _normals[i];
        // Never more than half way to the centre, so a tiny shape doesn't turn inside out: a point
        // 0.4 pixels away with half at 0.5 moves in by 0.2.
        float inset = std::min(half, glm::length(p - center) * 0.5f);
        AddVertex(p - normal * inset, color);
        if (half > 0.0f) AddVertex(p + normal * half, clear);
    }
    // Without a feather each outline point has one vertex instead of a solid and a clear one, and
    // the band is left out.
    int stride = half > 0.0f ? 2 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        int inner = first + static_cast<int>(i) * stride;
        int nextInner = first + static_cast<int>((i + 1) % n) * stride;
        AddTriangle(hub, inner, nextInner);
        if (stride == 2) AddQuad(inner, inner + 1, nextInner + 1, nextInner);
    }
}

// The area between two ellipses over an angle range; each sample has four vertices across the
// band: transparent, solid, solid, transparent.
void ShapeBatch::FillBand(glm::vec2 center, glm::vec2 innerRadii, glm::vec2 outerRadii, float start, float end,
                          Color color) {
    if (outerRadii.x <= 0.0f || outerRadii.y <= 0.0f || end == start) return;
    innerRadii = glm::max(innerRadii, glm::vec2(0.0f));
    // The band is measured where it is narrower, and nothing is drawn if the inner ellipse reaches
    // the outer one along either axis.
    float width = std::min(outerRadii.x - innerRadii.x, outerRadii.y - innerRadii.y);
    if (width <= 0.0f) return;
    float half = _feather * 0.5f;
    // In a thin band the two solid edges meet in the middle instead of crossing: a width of 0.6
    // with half at 0.5 insets each by 0.3.
    float inset = std::min(half, width * 0.5f);
    Color clear = color.Faded(0.0f);
    // Used only to share out the segments, a full turn at most; a quarter turn at radius 30 takes
    // 23 / 4 rounded up, 6. The samples below still run from start to end.
    float sweep = std::min(std::abs(end - start), 2.0f * PI);
    int segments = std::max(2, static_cast<int>(std::ceil(SegmentsFor(std::max(outerRadii.x, outerRadii.y)) *
                                                          sweep / (2.0f * PI))));
    int first = static_cast<int>(_vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float t = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
        glm::vec2 direction(std::cos(t), std::sin(t));
        glm::vec2 inner = center + direction * innerRadii, outer = center + direction * outerRadii;
        glm::vec2 innerNormal = EllipseNormal(innerRadii, t), outerNormal = EllipseNormal(outerRadii, t);
        AddVertex(inner - innerNormal * half, clear);
        AddVertex(inner + innerNormal * inset, color);
        AddVertex(outer - outerNormal * inset, color);
        AddVertex(outer + outerNormal * half, clear);
    }
    // Sample i owns the four vertices from first + i * 4, and each pair of neighbouring samples is
    // joined by three quads: soft, solid, soft. The last sample isn't joined to the first, so an
    // arc stays open and a ring closes because its ends coincide.
    for (int i = 0; i < segments; ++i) {
        int a = first + i * 4, b = a + 4;
        for (int k = 0; k < 3; ++k) AddQuad(a + k, a + k + 1, b + k + 1, b + k);
    }
}

}  // namespace cf
