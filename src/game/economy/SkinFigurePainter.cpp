#include "game/economy/SkinFigurePainter.h"

#include <algorithm>
#include <memory>

#include "engine/ui/UiPainter.h"

namespace cf {

namespace {

constexpr float FILL = 0.9f;  // of the rectangle's fitting side taken by the figure

// A figure with its outline worked out once, and a buffer reused by every draw.
struct PreparedFigure {
    SkinFigure Figure;
    SkinFigureStyle Style;
    std::vector<std::vector<glm::vec2>> Outlines;
    std::vector<glm::vec2> Scratch;

    void Fill(UiPainter& painter, const std::vector<glm::vec2>& points, float scale, glm::vec2 offset, Color color) {
        Scratch.clear();
        for (const glm::vec2& p : points) Scratch.push_back(p * scale + offset);
        painter.FillPolygon(Scratch, color);
    }

    void Paint(UiPainter& painter) {
        if (Figure.Shapes().empty()) return;
        const float margin = Style.OutlineWidth;
        // The shadow under the feet reaches a little lower and wider than the figure.
        const glm::vec2 min = glm::min(Figure.Min(), glm::vec2(-0.5f, -0.08f)) - margin;
        const glm::vec2 max = Figure.Max() + margin;
        const glm::vec2 span = max - min;
        const float scale = FILL * std::min(painter.Size().x / span.x, painter.Size().y / span.y);
        const glm::vec2 offset = -(min + max) * 0.5f * scale;

        painter.FillEllipse(glm::vec2(0.0f, 0.03f) * scale + offset, glm::vec2(0.5f, 0.09f) * scale, Style.Shadow);
        for (const auto& outline : Outlines) Fill(painter, outline, scale, offset, Style.Outline);
        for (const SkinFigure::Shape& shape : Figure.Shapes()) Fill(painter, shape.Points, scale, offset, shape.Fill);
    }
};

}  // namespace

UiImage::Painter SkinFigurePainter::Painter(SkinFigure figure, const SkinFigureStyle& style) {
    auto prepared = std::make_shared<PreparedFigure>(PreparedFigure{std::move(figure), style, {}, {}});
    if (style.OutlineWidth > 0.0f) {
        for (const SkinFigure::Shape& shape : prepared->Figure.Shapes())
            if (shape.Outline) prepared->Outlines.push_back(SkinFigure::Grown(shape.Points, style.OutlineWidth));
    }
    return [prepared](UiPainter& painter) { prepared->Paint(painter); };
}

}  // namespace cf
