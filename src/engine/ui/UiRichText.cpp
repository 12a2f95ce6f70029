/*
 * Parses marked-up text into lines of coloured runs when it changes, and draws them centred in the
 * rectangle. Drawing takes two passes: the first measures every run at the canvas's pixel size,
 * the second places the runs using those sizes and one common scale. Measuring must come first,
 * since both the centring and the shrinking depend on the whole block.
 */
#include "engine/ui/UiRichText.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/TextRenderer.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

constexpr float LINE_SPACING = 1.15f;  // of the font size, for a line with no glyphs

}  // namespace

void UiRichText::SetText(std::string markup) {
    if (markup == _text) return;
    _text = std::move(markup);
    _lines = RichText::Parse(_text);
}

void UiRichText::SetOutline(float width, Color color) {
    _outlineWidth = std::max(width, 0.0f);
    _outlineColor = color;
}

void UiRichText::Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) {
    TextRenderer* text = context.Text();
    if (_text.empty() || !text || !text->HasFont()) return;
    const Color base = DrawColor(alpha);
    if (base.A == 0) return;
    const float canvasScale = context.CanvasScale();
    // The canvas scale is already in the pixel size, so it's divided out here to leave the
    // element's own scale; the floor avoids dividing by zero.
    const float elementScale = UiMatrix::MeanScale(toScreen) / std::max(canvasScale, 1e-6f);

    TextStyle style;
    // Never below one pixel, even for a font size of zero.
    style.Size = std::max(1, static_cast<int>(std::lround(_fontSize * canvasScale)));
    style.Outline = static_cast<int>(std::lround(_outlineWidth * canvasScale));
    style.OutlineColor = _outlineColor.Faded(base.A / 255.0f);

    // Sizes at scale 1 first: the block is centred as a whole.
    std::vector<std::vector<glm::ivec2>> sizes(_lines.size());
    std::vector<glm::vec2> lineSizes(_lines.size(), glm::vec2(0.0f));
    float blockHeight = 0.0f;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        for (const RichTextRun& run : _lines[i]) {
            const glm::ivec2 size = text->Measure(run.Text, style);
            sizes[i].push_back(size);
            lineSizes[i].x += static_cast<float>(size.x);
            lineSizes[i].y = std::max(lineSizes[i].y, static_cast<float>(size.y));
        }
        // An empty line still takes up height: at 32 pixels it gets 36.8.
        if (lineSizes[i].y <= 0.0f) lineSizes[i].y = LINE_SPACING * static_cast<float>(style.Size);
        blockHeight += lineSizes[i].y;
    }

    // A translation longer than the rectangle is shrunk to its width.
    float widest = 0.0f;
    for (const glm::vec2& size : lineSizes) widest = std::max(widest, size.x);
    const float room = Rect().LocalRect().Size.x * canvasScale;
    // A widest line of 300 in a room of 200 scales everything by 2/3. The element's scale would
    // affect both alike, so it's left out of the comparison. Height isn't checked, and a rectangle
    // without width doesn't shrink the text.
    const float fit = widest > room && room > 0.0f ? room / widest : 1.0f;
    const float scale = elementScale * fit;

    const glm::vec2 center = UiMatrix::Apply(toScreen, Rect().LocalRect().Center());
    // Screen y grows downwards, so the top is half the scaled height above the centre. Two
    // 40-pixel lines at scale 0.5 start 20 above it, and the second starts on it.
    float top = center.y - 0.5f * blockHeight * scale;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        float x = center.x - 0.5f * lineSizes[i].x * scale;
        for (std::size_t r = 0; r < _lines[i].size(); ++r) {
            const RichTextRun& run = _lines[i][r];
            // A run's own tint takes only the alpha from the graphic, not its colour.
            style.Fill = run.Tint ? run.Tint->Faded(base.A / 255.0f) : base;
            text->Draw(run.Text, style, {x, top}, {0.0f, 0.0f}, scale);
            // Advances by the size measured in the first pass, scaled like the drawn run.
            x += static_cast<float>(sizes[i][r].x) * scale;
        }
        top += lineSizes[i].y * scale;
    }
}

}  // namespace cf
