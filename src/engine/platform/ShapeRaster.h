#pragma once

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

namespace cf {

class ShapeBatch;

// Fills a batch's triangles into pixels on the processor, each blended over what is there as
// the renderer blends shapes (source over, straight alpha; the picture keeps its own alpha).
// SDL's software renderer fills every blended triangle through a scratch surface the size of
// its bounding box, so a sprite of a few hundred soft-edged triangles costs it far more than
// the pixels it covers; here a triangle costs the pixels whose centres it covers.
// Texture coordinates are ignored: the batch must hold only coloured shapes.
class ShapeRaster {
public:
    // `pixels`: size.x * size.y ARGB8888 values, row by row from the top. Parts of triangles
    // outside the picture are left out.
    static void Fill(const ShapeBatch& batch, std::span<std::uint32_t> pixels, glm::ivec2 size);
    // Filled over clear pixels, see-through shapes come out premultiplied by their cover: this
    // divides each partly covered pixel's colour by its cover, so that the pixels lie over a
    // picture as their shapes would.
    static void Straighten(std::span<std::uint32_t> pixels);
};

}  // namespace cf
