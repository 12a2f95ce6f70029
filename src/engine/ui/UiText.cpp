/*
 * Measures and draws a single label, aligned in its rectangle and optionally wrapped or shrunk.
 * Sizes go to the text renderer in whole pixels at the canvas's scale, while the element's own
 * scale and any shrinking are applied as a factor when drawing. The last measurement is kept and
 * reused until the text, pixel size or wrap width changes. Without a font, a bar of roughly the
 * text's size is drawn through UiPainter instead.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

constexpr float PLACEHOLDER_ALPHA = 0.35f;
constexpr float PLACEHOLDER_GLYPH_WIDTH = 0.55f;  // of the font size, a rough mean over scripts

float AlignFraction(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return 0.0f;
        case TextAlign::Center: return 0.5f;
        case TextAlign::Right: return 1.0f;
    }
    // Reached only by a value outside the enum; centres the text.
    return 0.5f;
}

// Down from the top, as the screen counts.
float AlignFraction(TextVerticalAlign align) {
    switch (align) {
        case TextVerticalAlign::Top: return 0.0f;
        case TextVerticalAlign::Middle: return 0.5f;
        case TextVerticalAlign::Bottom: return 1.0f;
    }
    return 0.5f;
}

// Counts the bytes that don't continue a character (those not of the form 10xxxxxx), so a two-byte
// letter such as é counts once.
std::size_t CodePoints(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void UiText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void UiText::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = std::max(size, 0.0f);
    Changed();
}

void UiText::SetAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
    _align = horizontal;
    _verticalAlign = vertical;
}

void UiText::SetOutline(float width, Color color) {
    _outlineWidth = std::max(width, 0.0f);
    _outlineColor = color;
}

void UiText::SetWrap(bool wrap) {
    if (wrap == _wrap) return;
    _wrap = wrap;
    Changed();
}

void UiText::SetFitToText(bool fit) {
    if (fit == _fitToText) return;
    _fitToText = fit;
    // Marked directly rather than through Changed, which would do nothing when fitting has just
    // been turned off.
    Rect().MarkLayoutDirty();
}

glm::vec2 UiText::MeasuredSize(TextRenderer& text, float canvasScale) {
    // Guards the division below, which turns pixels back into canvas units: 150 pixels at a scale
    // of 1.5 are 100 units.
    if (canvasScale <= 0.0f) return glm::vec2(0.0f);
    return glm::vec2(MeasurePixels(text, canvasScale)) / canvasScale;
}

int UiText::PixelSize(float canvasScale) const {
    return std::max(1, static_cast<int>(std::lround(_fontSize * canvasScale)));
}

// Zero stands for no wrapping, so a wrapping label gets at least 1; otherwise a rectangle of no
// width would turn wrapping off.
int UiText::WrapPixels(float canvasScale) const {
    if (!_wrap) return 0;
    return std::max(1, static_cast<int>(std::lround(Rect().Size().x * canvasScale)));
}

glm::ivec2 UiText::MeasurePixels(TextRenderer& text, float canvasScale) {
    const int pixelSize = PixelSize(canvasScale);
    const int wrap = WrapPixels(canvasScale);
    // Holds one entry only, so a different text, pixel size or wrap width replaces it. Empty text
    // gets a size of zero without asking the renderer.
    if (_measured.PixelSize != pixelSize || _measured.WrapWidth != wrap || _measured.Text != _text) {
        TextStyle style;
        style.Size = pixelSize;
        style.WrapWidth = wrap;
        style.Align = _align;
        _measured = Measured{_text, pixelSize, wrap, _text.empty() ? glm::ivec2(0) : text.Measure(_text, style)};
    }
    return _measured.Size;
}

void UiText::Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) {
    if (_text.empty()) return;
    const Color color = DrawColor(alpha);
    if (color.A == 0) return;
    TextRenderer* text = context.Text();
    if (!text || !text->HasFont()) {
        context.GetCanvas().ReportOnce("font", "UI text has no font; labels are drawn as plain bars");
        DrawPlaceholder(context, toScreen, color);
        return;
    }
    const float canvasScale = context.CanvasScale();
    const UiBox box = Rect().LocalRect();
    // What's left after the canvas scale is the element's own: a matrix scale of 3 on a canvas
    // scale of 2 gives 1.5.
    const float elementScale = UiMatrix::MeanScale(toScreen) / canvasScale;
    const glm::vec2 boxPixels = box.Size * canvasScale;

    TextStyle style;
    style.Size = PixelSize(canvasScale);
    style.Fill = color;
    style.Outline = static_cast<int>(std::lround(_outlineWidth * canvasScale));
    style.OutlineColor = _outlineColor;
    style.WrapWidth = WrapPixels(canvasScale);
    style.Align = _align;

    // One factor serves both axes, so the text keeps its proportions. A text of 400 by 50 in a box
    // of 200 by 40 gives 0.5 and 0.8, and the smaller wins. A box side of zero is ignored. Both
    // sizes are before the element's scale, so a punch doesn't change the fit.
    float fit = 1.0f;
    if (_shrinkToFit) {
        const glm::vec2 measured(MeasurePixels(*text, canvasScale));
        if (measured.x > boxPixels.x && boxPixels.x > 0.0f) fit = std::min(fit, boxPixels.x / measured.x);
        if (measured.y > boxPixels.y && boxPixels.y > 0.0f) fit = std::min(fit, boxPixels.y / measured.y);
    }

    // The same fractions pick a point in the box and the point of the text put on it: right
    // alignment sets the text's right edge on the box's right edge, whatever the text's width or
    // fit.
    const glm::vec2 pivot(AlignFraction(_align), AlignFraction(_verticalAlign));
    const glm::vec2 extent = boxPixels * elementScale;
    // Only the centre goes through the matrix, and the box is then rebuilt upright around it. A
    // rotated parent therefore moves the label without tilting it.
    const glm::vec2 topLeft = UiMatrix::Apply(toScreen, box.Center()) - extent * 0.5f;
    text->Draw(_text, style, topLeft + extent * pivot, pivot, elementScale * fit);
}

void UiText::DrawPlaceholder(UiDrawContext& context, const glm::mat3& toScreen, Color color) const {
    const UiBox box = Rect().LocalRect();
    // A rough guess, capped at the box: 10 characters at a font size of 32 give a bar 176 wide and
    // 16 high.
    const glm::vec2 size(std::min(box.Size.x, PLACEHOLDER_GLYPH_WIDTH * _fontSize * static_cast<float>(CodePoints(_text))),
                         std::min(box.Size.y, 0.5f * _fontSize));
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The bar sits where the aligned text would; the painter's frame is y up from the centre.
    const glm::vec2 slack = box.Size - size;
    // In a box 200 wide, a right-aligned bar of 176 leaves 24 of slack, so it runs from -76 to
    // 100. Vertical slack is subtracted because the fraction counts down from the top while y goes
    // up.
    const glm::vec2 min(-0.5f * box.Size.x + slack.x * AlignFraction(_align),
                        0.5f * box.Size.y - size.y - slack.y * AlignFraction(_verticalAlign));
    // White leaves the colour as it is; it already carries the graphic's tint and fade.
    UiPainter painter(context, toScreen, box, Colors::White);
    painter.FillRoundedRect(min, size, 0.5f * size.y, color.Faded(PLACEHOLDER_ALPHA));
}

void UiText::Changed() const {
    // The layout depends on the text only when the rectangle is fitted to it; otherwise the next
    // draw picks up the change by itself.
    if (_fitToText) Rect().MarkLayoutDirty();
}

}  // namespace cf
