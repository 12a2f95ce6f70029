/*
 * Opens one font face lazily at each size and outline asked for, and renders, measures and checks
 * text with the handles. The other methods get their TTF_Font through At(), which gives null
 * without a face, so each of them tests for that first. The constructor opens a probe size at
 * once, so a face that can't be opened is dropped before HasFont() is asked. Opened handles stay
 * in the map as long as the object lives.
 */
#include "engine/platform/Fonts.h"

#include <string>

#include "engine/core/Log.h"

namespace cf {
namespace {

constexpr int PROBE_SIZE = 16;  // any size answers which glyphs exist

int ToTtfAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Next code point of `text` from `at`, moving `at` past it; -1 for a malformed sequence.
long NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The lead byte's top bits tell how many bytes follow: 0 none, 110 one, 1110 two, 11110 three.
    // For C3 A9, C3 >> 5 is 6, so one follows; C3 & 1F leaves 3, and (3 << 6) | 29 gives E9.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A sequence cut short by the end of the text is malformed; checking here keeps the loop below
    // inside the view.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return -1;
    long code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next >> 6) != 0x2) return -1;
        code = (code << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return code;
}

}  // namespace

Fonts::Fonts(std::optional<FontFace> face) : _face(std::move(face)) {
    if (_face && !TTF_WasInit()) {
        Log::Error("SDL_ttf is not running; text will not be drawn");
        _face.reset();
    }
    if (_face && !At(PROBE_SIZE, 0)) _face.reset();
}

TTF_Font* Fonts::At(int size, int outline) {
    if (!_face || size <= 0) return nullptr;
    auto key = std::make_pair(size, outline);
    auto found = _opened.find(key);
    if (found != _opened.end()) return found->second.get();
    SdlPtr<TTF_Font> font(TTF_OpenFontIndex(_face->Path.c_str(), size, _face->Index));
    // A failed open is not stored, so a later call with the same key tries and logs again.
    if (!font) {
        Log::Errorf("Can't open the font '{}' (face {}) at size {}: {}", _face->Path, _face->Index, size, TTF_GetError());
        return nullptr;
    }
    // The outline is a setting of the handle itself, which is why it is part of the key.
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    return _opened.emplace(key, std::move(font)).first->second.get();
}

SdlPtr<SDL_Surface> Fonts::Render(std::string_view utf8, const TextLayout& layout) {
    return Render(utf8, layout, Colors::White);
}

SdlPtr<SDL_Surface> Fonts::Render(std::string_view utf8, const TextLayout& layout, Color color) {
    TTF_Font* font = At(layout.Size, layout.Outline);
    if (!font || utf8.empty()) return nullptr;
    // Alignment is also kept in the handle, but it is not in the key, so it has to be set before
    // each render.
    TTF_SetFontWrappedAlign(font, ToTtfAlign(layout.Align));
    std::string text(utf8);  // SDL_ttf wants a terminated string
    SDL_Color fill{color.R, color.G, color.B, color.A};
    // A negative wrap width would turn into a huge unsigned one, so it counts as 0.
    SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fill,
                                                               static_cast<Uint32>(std::max(0, layout.WrapWidth))));
    if (!surface) Log::Warningf("Can't render the text '{}': {}", text, TTF_GetError());
    return surface;
}

glm::ivec2 Fonts::Measure(std::string_view utf8, int size) {
    TTF_Font* font = At(size, 0);
    glm::ivec2 extent{0};
    if (!font || utf8.empty()) return extent;
    std::string text(utf8);
    TTF_SizeUTF8(font, text.c_str(), &extent.x, &extent.y);
    return extent;
}

bool Fonts::CanRender(std::string_view utf8) {
    TTF_Font* font = At(PROBE_SIZE, 0);
    if (!font) return false;
    for (std::size_t at = 0; at < utf8.size();) {
        long code = NextCodePoint(utf8, at);
        if (code < 0) return false;
        // Control characters such as '\n' need no glyph and are passed over.
        if (code >= 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(code))) return false;
    }
    return true;
}

}  // namespace cf
