#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/UiGraphic.h"

namespace cf {

// A label whose text carries the colour and line-break markup of RichText, drawn line by line,
// each line centred in the rectangle and the block of lines centred between its top and bottom,
// shrunk as a whole when its widest line is wider than the rectangle.
// Uncoloured stretches take the graphic's colour; coloured ones keep theirs, faded by the
// graphic's alpha. Every stretch goes through the canvas's TextRenderer, so each is rendered
// once and cached. Without a font nothing is drawn.
class UiRichText : public UiGraphic {
public:
    UiRichText() : UiGraphic(false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string markup);
    const std::vector<RichTextLine>& Lines() const { return _lines; }

    float FontSize() const { return _fontSize; }  // canvas units per em
    void SetFontSize(float size) { _fontSize = size > 0.0f ? size : 0.0f; }
    // An outline `width` canvas units wide around the glyphs; 0 for none.
    void SetOutline(float width, Color color);

    void Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiRichText>(*this); }

private:
    std::string _text;
    std::vector<RichTextLine> _lines;
    float _fontSize = 32.0f;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Colors::Black;
};

}  // namespace cf
