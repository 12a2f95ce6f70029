#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/TextTextureCache.h"

namespace cf {

class Renderer;

struct TextStyle {
    int Size = 32;                        // pixels per em
    Color Fill = Colors::White;
    int Outline = 0;                      // pixels; 0 for none
    Color OutlineColor = Colors::Black;
    int WrapWidth = 0;                    // pixels; 0 breaks lines only at '\n'
    TextAlign Align = TextAlign::Left;    // of the lines within the text
};

// Draws UTF-8 text (Chinese and Latin alike) through a texture cache: each (text, size,
// outline, wrapping) is rendered once in white and tinted when drawn, so colour changes and
// fades cost nothing. With no font every draw is a no-op and the rest of the picture is
// unaffected. Lives no longer than the renderer; destroy it before the SdlContext.
class TextRenderer {
public:
    // `face` null finds one with FontLocator::FindCjkFont().
    static std::unique_ptr<TextRenderer> Create(Renderer& renderer, std::optional<FontFace> face = std::nullopt,
                                                std::size_t cacheCapacity = 256);

    TextRenderer(Renderer& renderer, Fonts fonts, std::size_t cacheCapacity);

    Fonts& GetFonts() { return _fonts; }
    bool HasFont() const { return _fonts.HasFont(); }

    // Draws the text with its box's point `pivot` (0,0 top-left .. 1,1 bottom-right) at
    // `position`, scaled by `scale`. Returns the box of the glyphs drawn (zero size when
    // nothing was drawn).
    SDL_FRect Draw(std::string_view utf8, const TextStyle& style, glm::vec2 position,
                   glm::vec2 pivot = {0.0f, 0.0f}, float scale = 1.0f);
    // The box Draw would fill at scale 1.
    glm::ivec2 Measure(std::string_view utf8, const TextStyle& style);

    std::size_t CachedTextures() const { return _cache.Size(); }
    void ClearCache() { _cache.Clear(); }

private:
    const Texture* Rendered(std::string_view utf8, const TextLayout& layout);

    Renderer& _renderer;
    Fonts _fonts;
    TextTextureCache _cache;
};

}  // namespace cf
