/*
 * Turns a batch's index list into blended ARGB pixels, one triangle at a time in batch order, so
 * later shapes lie over earlier ones. Corners are cut to whole pixels, the edges narrow each row
 * to a span of columns, and that span is blended in place. An optional last pass over the finished
 * picture turns premultiplied colours back into straight ones.
 */
#include "engine/platform/ShapeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/ShapeBatch.h"

namespace cf {

namespace {

// round(x / 255) for x in [0, 255 * 255].
std::uint32_t Div255(std::uint32_t x) { return ((x + 128u) * 257u) >> 16; }

struct Corner {
    glm::vec2 At;
    std::array<float, 4> Rgba;
};

// Corners go to whole pixels, cut towards zero, as SDL's software renderer takes them: the same
// batch then covers the same pixels either way.
float Whole(float v) { return static_cast<float>(static_cast<int>(v)); }

Corner CornerOf(const SDL_Vertex& v) {
    return {{Whole(v.position.x), Whole(v.position.y)},
            {static_cast<float>(v.color.r), static_cast<float>(v.color.g), static_cast<float>(v.color.b),
             static_cast<float>(v.color.a)}};
}

// Alpha builds up, so an opaque pixel stays opaque. Over a clear pixel the colour comes out scaled
// by its alpha: red 255 at alpha 128 leaves both red and alpha at 128, which is what Straighten
// undoes.
void Blend(std::uint32_t& pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
        return;
    }
    const std::uint32_t keep = 255u - a;
    const std::uint32_t dr = (pixel >> 16) & 0xFFu;
    const std::uint32_t dg = (pixel >> 8) & 0xFFu;
    const std::uint32_t db = pixel & 0xFFu;
    const std::uint32_t da = pixel >> 24;
    pixel = ((a + Div255(da * keep)) << 24) | (Div255(r * a + dr * keep) << 16) | (Div255(g * a + dg * keep) << 8) |
            Div255(b * a + db * keep);
}

// Adding a half before the cast rounds to nearest; the clamp catches colours the slopes carry past
// 0 or 255.
std::uint32_t Channel(float value) { return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

// The pixels whose centres lie inside the triangle, taken as half-open on its right side so
// that two triangles sharing an edge never both blend a pixel of it.
void FillTriangle(Corner p0, Corner p1, Corner p2, std::span<std::uint32_t> pixels, glm::ivec2 size) {
    float area = (p1.At.x - p0.At.x) * (p2.At.y - p0.At.y) - (p1.At.y - p0.At.y) * (p2.At.x - p0.At.x);
    // A triangle collapsed to a line covers nothing, and the slopes below divide by the area.
    if (!(std::abs(area) > 1e-6f)) return;
    // The edge tests take the positive side as inside, so the other winding is turned round first.
    if (area < 0.0f) {
        std::swap(p1, p2);
        area = -area;
    }
    // Colour as a plane over the picture: its value at p0 and its slopes along x and y.
    std::array<float, 4> dx{}, dy{};
    bool uniform = true;
    for (int c = 0; c < 4; ++c) {
        const float d1 = p1.Rgba[c] - p0.Rgba[c];
        const float d2 = p2.Rgba[c] - p0.Rgba[c];
        // Solves for the slopes that yield d1 and d2 along two sides. Corners (0,0), (4,0), (0,4)
        // with red 0, 200, 0 have area 16, so dx is 200 * 4 / 16 = 50 and dy is 0.
        dx[c] = (d1 * (p2.At.y - p0.At.y) - d2 * (p1.At.y - p0.At.y)) / area;
        dy[c] = (d2 * (p1.At.x - p0.At.x) - d1 * (p2.At.x - p0.At.x)) / area;
        uniform = uniform && d1 == 0.0f && d2 == 0.0f;
    }
    const float top = std::min({p0.At.y, p1.At.y, p2.At.y});
    const float bottom = std::max({p0.At.y, p1.At.y, p2.At.y});
    const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int lastRow = std::min(size.y - 1, static_cast<int>(std::ceil(bottom - 0.5f)) - 1);
    const std::array<std::pair<glm::vec2, glm::vec2>, 3> edges{{{p0.At, p1.At}, {p1.At, p2.At}, {p2.At, p0.At}}};
    for (int y = firstRow; y <= lastRow; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // Inside every edge's half-plane: (b - a) x (p - a) >= 0, linear in the pixel's x.
        float from = 0.0f;
        float to = static_cast<float>(size.x);
        bool empty = false;
        for (const auto& [a, b] : edges) {
            const float slope = a.y - b.y;  // d/dpx of the cross product
            // The cross product is slope * px + offset: a positive slope bounds the row on the
            // left, a negative one on the right, and a level edge keeps or rejects the whole row.
            const float offset = (b.x - a.x) * (py - a.y) - slope * a.x;
            if (slope > 0.0f) {
                from = std::max(from, -offset / slope);
            } else if (slope < 0.0f) {
                to = std::min(to, -offset / slope);
            } else if (offset < 0.0f) {
                empty = true;
            }
        }
        if (empty) continue;
        const int firstColumn = std::max(0, static_cast<int>(std::ceil(from - 0.5f)));
        // With corners (0,0), (4,0), (0,4), row 0 spans 0 to 3.5: columns 0 to 2 are filled, and
        // column 3, centred exactly on 3.5, is left out.
        const int lastColumn = std::min(size.x - 1, static_cast<int>(std::ceil(to - 0.5f)) - 1);
        if (lastColumn < firstColumn) continue;
        std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x;
        if (uniform) {
            const std::uint32_t r = Channel(p0.Rgba[0]), g = Channel(p0.Rgba[1]), b = Channel(p0.Rgba[2]),
                                a = Channel(p0.Rgba[3]);
            for (int x = firstColumn; x <= lastColumn; ++x) Blend(row[x], r, g, b, a);
            continue;
        }
        const float px = static_cast<float>(firstColumn) + 0.5f;
        std::array<float, 4> value{};
        for (int c = 0; c < 4; ++c) value[c] = p0.Rgba[c] + dx[c] * (px - p0.At.x) + dy[c] * (py - p0.At.y);
        for (int x = firstColumn; x <= lastColumn; ++x) {
            Blend(row[x], Channel(value[0]), Channel(value[1]), Channel(value[2]), Channel(value[3]));
            for (int c = 0; c < 4; ++c) value[c] += dx[c];
        }
    }
}

}  // namespace

// Run this once per finished picture, since a second pass would divide the colours again.
void ShapeRaster::Straighten(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        auto straight = [alpha](std::uint32_t channel) {
            // Red 128 at alpha 128 gives (32640 + 64) / 128 = 255; the limit keeps a channel
            // larger than its alpha from spilling into its neighbour's bits.
            return std::min<std::uint32_t>(255u, (channel * 255u + alpha / 2u) / alpha);
        };
        pixel = (alpha << 24) | (straight((pixel >> 16) & 0xFFu) << 16) | (straight((pixel >> 8) & 0xFFu) << 8) |
                straight(pixel & 0xFFu);
    }
}

void ShapeRaster::Fill(const ShapeBatch& batch, std::span<std::uint32_t> pixels, glm::ivec2 size) {
    // Widening before the product keeps a large size from overflowing int.
    if (size.x <= 0 || size.y <= 0 || pixels.size() < static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y))
        return;
    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        FillTriangle(CornerOf(vertices[static_cast<std::size_t>(indices[i])]),
                     CornerOf(vertices[static_cast<std::size_t>(indices[i + 1])]),
                     CornerOf(vertices[static_cast<std::size_t>(indices[i + 2])]), pixels, size);
    }
}

}  // namespace cf
