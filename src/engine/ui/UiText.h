#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Fonts.h"
#include "engine/ui/UiGraphic.h"

namespace cf {

class TextRenderer;

// Where a label's lines sit between the top and bottom of its rectangle.
enum class TextVerticalAlign { Top, Middle, Bottom };

// A UTF-8 label drawn in its rectangle through the canvas's TextRenderer, whose texture cache
// keeps each (text, pixel size, outline, wrap) rendered once. The pixel size is the font size
// times the canvas scale; the element's own scale (a punch, a pop-in) scales the cached
// texture instead of rendering anew. Rotation is not applied to text.
//
// Without a font the label is drawn as a plain bar where the text would be, and the canvas
// reports that once. Labels don't take pointer input unless told to. Copied with templates.
class UiText : public UiGraphic {
public:
    UiText() : UiGraphic(false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    float FontSize() const { return _fontSize; }  // canvas units per em
    void SetFontSize(float size);

    TextAlign HorizontalAlign() const { return _align; }
    TextVerticalAlign VerticalAlign() const { return _verticalAlign; }
    void SetAlignment(TextAlign horizontal, TextVerticalAlign vertical);

    // An outline `width` canvas units wide around the glyphs; 0 for none.
    void SetOutline(float width, Color color);
    float OutlineWidth() const { return _outlineWidth; }

    // Breaks lines at the rectangle's width.
    void SetWrap(bool wrap);
    bool Wraps() const { return _wrap; }
    // Shrinks a text that would not fit in the rectangle until it does (longer translations).
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }
    // The layout sizes the rectangle to the text (its sizeDelta; meant for point anchors), so
    // layout groups can line labels up with other items.
    void SetFitToText(bool fit);
    bool FitsToText() const { return _fitToText; }

    // The text's size in canvas units at the canvas's scale; zero without a font.
    glm::vec2 MeasuredSize(TextRenderer& text, float canvasScale);

    void Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiText>(*this); }

private:
    struct Measured {
        std::string Text;
        int PixelSize = 0;
        int WrapWidth = 0;
        glm::ivec2 Size{0};
    };

    int PixelSize(float canvasScale) const;
    int WrapPixels(float canvasScale) const;
    glm::ivec2 MeasurePixels(TextRenderer& text, float canvasScale);
    void DrawPlaceholder(UiDrawContext& context, const glm::mat3& toScreen, Color color) const;
    void Changed() const;

    std::string _text;
    float _fontSize = 32.0f;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Colors::Black;
    bool _wrap = false;
    bool _shrinkToFit = false;
    bool _fitToText = false;
    Measured _measured;
};

}  // namespace cf
