#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/SdlHandles.h"

namespace cf {

// An image on the renderer that made it. Destroy it before that renderer.
class Texture {
public:
    // `pixels`: a copy of the image's ARGB pixels, row by row, kept for drawing it turned on the
    // processor (see Renderer::DrawTexture); empty for none.
    Texture(SdlPtr<SDL_Texture> texture, glm::ivec2 size, std::vector<std::uint32_t> pixels = {})
        : _texture(std::move(texture)), _size(size), _pixels(std::move(pixels)) {}

    SDL_Texture* Raw() const { return _texture.get(); }
    glm::ivec2 Size() const { return _size; }  // pixels
    const std::vector<std::uint32_t>& Pixels() const { return _pixels; }

private:
    SdlPtr<SDL_Texture> _texture;
    glm::ivec2 _size;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace cf
