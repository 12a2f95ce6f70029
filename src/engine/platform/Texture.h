#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/SdlHandles.h"

namespace cf {

// An image on the renderer that made it. Destroy it before that renderer.
class Texture {
public:
    Texture(SdlPtr<SDL_Texture> texture, glm::ivec2 size) : _texture(std::move(texture)), _size(size) {}

    SDL_Texture* Raw() const { return _texture.get(); }
    glm::ivec2 Size() const { return _size; }  // pixels

private:
    SdlPtr<SDL_Texture> _texture;
    glm::ivec2 _size;
};

}  // namespace cf
