/*
 * Text becomes textures through the cache and is drawn from there. Draw goes through Rendered,
 * which asks the fonts for a surface only on a cache miss and has the renderer turn it into a
 * texture. An outlined text takes two cache entries, whose layouts differ only in the outline
 * width.
 */
#include "engine/platform/TextRenderer.h"

#include "engine/platform/Renderer.h"

namespace cf {
namespace {

TextLayout LayoutOf(const TextStyle& style, int outline) {
    return TextLayout{style.Size, outline, style.WrapWidth, style.Align};
}

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::Create(Renderer& renderer, std::optional<FontFace> face,
                                                   std::size_t cacheCapacity) {
    if (!face) face = FontLocator::FindCjkFont();
    return std::make_unique<TextRenderer>(renderer, Fonts(std::move(face)), cacheCapacity);
}

TextRenderer::TextRenderer(Renderer& renderer, Fonts fonts, std::size_t cacheCapacity)
    : _renderer(renderer), _fonts(std::move(fonts)), _cache(cacheCapacity) {}

const Texture* TextRenderer::Rendered(std::string_view utf8, const TextLayout& layout) {
    return _cache.Get(utf8, layout, [&]() -> std::unique_ptr<Texture> {
        SdlPtr<SDL_Surface> surface = _fonts.Render(utf8, layout);
        return surface ? _renderer.CreateTexture(*surface) : nullptr;
    });
}

SDL_FRect TextRenderer::Draw(std::string_view utf8, const TextStyle& style, glm::vec2 position, glm::vec2 pivot,
                             float scale) {
    const Texture* fill = Rendered(utf8, LayoutOf(style, 0));
    if (!fill) return SDL_FRect{position.x, position.y, 0.0f, 0.0f};
    glm::vec2 size = glm::vec2(fill->Size()) * scale;
    // A pivot of (0.5, 0.5) at position (100, 50) with a 40x20 box puts the top left at (80, 40).
    glm::vec2 topLeft = position - pivot * size;
    if (style.Outline > 0) {
        // The outline's texture is larger by the outline on every side.
        if (const Texture* outline = Rendered(utf8, LayoutOf(style, style.Outline))) {
            glm::vec2 outlineSize = glm::vec2(outline->Size()) * scale;
            // An outline of 2 at scale 1.5 starts 3 pixels further up and left, so both textures'
            // glyphs coincide.
            glm::vec2 corner = topLeft - glm::vec2(static_cast<float>(style.Outline) * scale);
            // The outline fades along with the fill: a fill alpha of 51 passes 0.2.
            Color tint = style.OutlineColor.Faded(style.Fill.A / 255.0f);
            _renderer.DrawTexture(*outline, {{corner.x, corner.y, outlineSize.x, outlineSize.y}, tint});
        }
    }
    SDL_FRect box{topLeft.x, topLeft.y, size.x, size.y};
    // Drawn after the outline, so the fill lies on top of it.
    _renderer.DrawTexture(*fill, {box, style.Fill});
    return box;
}

glm::ivec2 TextRenderer::Measure(std::string_view utf8, const TextStyle& style) {
    // A single unwrapped line is measured without rendering; other text is rendered, which leaves
    // its fill cached for a later Draw.
    if (style.WrapWidth == 0 && utf8.find('\n') == std::string_view::npos) return _fonts.Measure(utf8, style.Size);
    const Texture* fill = Rendered(utf8, LayoutOf(style, 0));
    return fill ? fill->Size() : glm::ivec2(0);
}

}  // namespace cf
