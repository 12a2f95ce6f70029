#pragma once

#include <span>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/platform/Color.h"

namespace cf {

// One corner of a caller-built triangle.
struct ColoredVertex {
    glm::vec2 Position;  // pixels
    Color Fill;
};

// Builds filled shapes as one triangle list for SDL_RenderGeometry. Coordinates are pixels with
// y down. Edges are softened by a band of `Feather` pixels that fades to transparent, centred
// on the true edge, so shapes keep their size and don't look jagged. The buffers keep their
// capacity across Clear(), so a frame of common shapes allocates nothing once warmed up.
// Shapes are drawn in the order they were added.
class ShapeBatch {
public:
    void Clear();
    bool Empty() const { return _indices.empty(); }

    float Feather() const { return _feather; }
    // Width of the soft edge in pixels; 0 gives hard, aliased edges.
    void SetFeather(float pixels) { _feather = pixels < 0.0f ? 0.0f : pixels; }

    // Every three vertices make a triangle; colours are blended across it. No soft edge.
    void AddTriangles(std::span<const ColoredVertex> vertices);
    // Any winding; the polygon must be convex.
    void FillConvexPolygon(std::span<const glm::vec2> points, Color color);
    void FillCircle(glm::vec2 center, float radius, Color color);
    // An axis-aligned ellipse, e.g. a disc on the ground seen at a tilt.
    void FillEllipse(glm::vec2 center, glm::vec2 radii, Color color);
    void FillRing(glm::vec2 center, float innerRadius, float outerRadius, Color color);
    void FillEllipseRing(glm::vec2 center, glm::vec2 innerRadii, glm::vec2 outerRadii, Color color);
    // Part of a ring from `startAngle` to `endAngle` (radians, clockwise on screen from +x).
    void FillArc(glm::vec2 center, float innerRadius, float outerRadius, float startAngle, float endAngle,
                 Color color);
    // `radius` is clamped to half the shorter side.
    void FillRoundedRect(glm::vec2 topLeft, glm::vec2 size, float radius, Color color);
    // A straight band of `thickness` pixels with square ends at a and b.
    void DrawLine(glm::vec2 a, glm::vec2 b, float thickness, Color color);
    // A textured quad; corners and uvs in the order top-left, top-right, bottom-right,
    // bottom-left. Draw the batch with the texture (Renderer::DrawBatch).
    void AddTexturedQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color tint);

    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

    // Segments a full circle of this radius needs to look round (chord error under 0.3 px).
    static int SegmentsFor(float radius);

private:
    int AddVertex(glm::vec2 position, Color color, glm::vec2 uv = {0.0f, 0.0f});
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);  // a-b-c-d around the quad
    void AddEllipseOutline(glm::vec2 center, glm::vec2 radii, float start, float end, int segments);
    void AddCornerArc(glm::vec2 center, float radius, float start, int segments);
    void FillOutline(glm::vec2 center, Color color);
    void FillBand(glm::vec2 center, glm::vec2 innerRadii, glm::vec2 outerRadii, float start, float end, Color color);

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // Scratch outline of the shape being built: points on the true edge and their outward
    // normals (scaled at corners so the soft band keeps its width).
    std::vector<glm::vec2> _outline;
    std::vector<glm::vec2> _normals;
    float _feather = 1.0f;  // pixels
};

}  // namespace cf
