#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/platform/FontLocator.h"
#include "engine/platform/SdlHandles.h"

namespace cf {

// How lines of a multi-line text sit against each other.
enum class TextAlign { Left, Center, Right };

// Everything about a text's shape except its colour (colour is applied when drawing).
struct TextLayout {
    int Size = 32;                       // pixels per em
    int Outline = 0;                     // pixels of outline around the glyphs; 0 for the glyphs
    int WrapWidth = 0;                   // pixels; 0 breaks lines only at '\n'
    TextAlign Align = TextAlign::Left;   // of the lines within a multi-line text

    friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

// One font face opened with SDL_ttf at every size and outline asked for. Without a face (none
// was found, or it can't be opened) every call gives nothing and nothing is drawn. Needs a
// live SdlContext with text.
class Fonts {
public:
    explicit Fonts(std::optional<FontFace> face);

    bool HasFont() const { return _face.has_value(); }
    const FontFace* Face() const { return _face ? &*_face : nullptr; }

    // White glyphs on transparent, ready to be tinted. Null for empty text or no font.
    SdlPtr<SDL_Surface> Render(std::string_view utf8, const TextLayout& layout);
    // Same, in one colour; for tools and tests that want finished pixels.
    SdlPtr<SDL_Surface> Render(std::string_view utf8, const TextLayout& layout, Color color);
    // Size in pixels of one line of text as Render would make it; zero with no font.
    glm::ivec2 Measure(std::string_view utf8, int size);
    // Whether every character of the text has a glyph in the face (false for bad UTF-8).
    bool CanRender(std::string_view utf8);

private:
    TTF_Font* At(int size, int outline);

    std::optional<FontFace> _face;
    std::map<std::pair<int, int>, SdlPtr<TTF_Font>> _opened;  // by (size, outline)
};

}  // namespace cf
