#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/platform/Texture.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace cf {

void UiImage::SetPainter(Painter painter) {
    _painter = std::move(painter);
    _shape = UiShape::Custom;
}

void UiImage::SetFill(const FillSettings& fill) {
    _fill = fill;
    _fill.Amount = std::clamp(fill.Amount, 0.0f, 1.0f);
}

void UiImage::SetFillAmount(float amount) { _fill.Amount = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) {
    const UiBox box = Rect().LocalRect();
    if (box.Size.x <= 0.0f || box.Size.y <= 0.0f) return;
    const Color color = DrawColor(alpha);
    if (color.A == 0) return;
    if (!_sprite.empty()) {
        if (const Texture* texture = context.Sprite(_sprite)) {
            DrawSprite(context, *texture, toScreen, box, color);
            return;
        }
    }
    switch (_shape) {
        case UiShape::Ring:
            DrawRing(context, toScreen, box, color);
            break;
        case UiShape::Custom:
            if (_painter) {
                UiPainter painter(context, toScreen, box, color);
                _painter(painter);
            }
            break;
        default:
            DrawShape(context, toScreen, box, color);
            break;
    }
}

void UiImage::BuildOutline(const UiBox& box, float pixelScale, std::vector<glm::vec2>& outline) const {
    outline.clear();
    switch (_shape) {
        case UiShape::RoundedRectangle: {
            const float radius = std::min(_cornerRadius, 0.5f * std::min(box.Size.x, box.Size.y));
            UiOutline::RoundedRectangle(box, radius, std::max(2, ShapeBatch::SegmentsFor(radius * pixelScale) / 4),
                                        outline);
            break;
        }
        case UiShape::Ellipse: {
            const glm::vec2 radii = box.Size * 0.5f;
            UiOutline::Ellipse(box.Center(), radii, ShapeBatch::SegmentsFor(std::max(radii.x, radii.y) * pixelScale),
                               outline);
            break;
        }
        default:
            UiOutline::Rectangle(box, outline);
            break;
    }
}

void UiImage::DrawShape(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color) {
    std::vector<glm::vec2>& outline = context.Outline();
    std::vector<glm::vec2>& region = context.Region();
    BuildOutline(box, UiMatrix::MeanScale(toScreen), outline);
    glm::vec2 hub(0.0f);
    if (!FillRegion(outline, box, _fill, region, hub)) return;
    for (glm::vec2& point : region) point = UiMatrix::Apply(toScreen, point);
    FillStar(context.GetRenderer()->Shapes(), UiMatrix::Apply(toScreen, hub), region, color, context.Triangles());
}

void UiImage::DrawRing(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color) const {
    const float outer = 0.5f * std::min(box.Size.x, box.Size.y);
    const float inner = std::max(0.0f, outer - _ringThickness);
    // A ring shows radial fills only; a band cut across it would not be one shape.
    FillSettings fill = _fill;
    if (fill.Method != FillMethod::Radial360) fill.Amount = 1.0f;
    if (!(fill.Amount > 0.0f)) return;
    float start = 0.0f;
    float sweep = 0.0f;
    RadialSweep(fill, start, sweep);
    // The painter multiplies by its tint; the colour is already the final one.
    UiPainter painter(context, toScreen, box, Colors::White);
    painter.FillArcRadians(glm::vec2(0.0f), inner, outer, start, sweep, color);
}

void UiImage::DrawSprite(UiDrawContext& context, const Texture& texture, const glm::mat3& toScreen,
                         const UiBox& box, Color color) {
    std::vector<glm::vec2>& outline = context.Outline();
    std::vector<glm::vec2>& region = context.Region();
    outline.clear();
    UiOutline::Rectangle(box, outline);
    glm::vec2 hub(0.0f);
    if (!FillRegion(outline, box, _fill, region, hub)) return;
    // Texture rows run top to bottom, the rectangle's y runs up.
    auto uvOf = [&box](glm::vec2 p) {
        const glm::vec2 n = (p - box.Min) / box.Size;
        return glm::vec2(n.x, 1.0f - n.y);
    };
    ShapeBatch& batch = context.TexturedBatch();
    batch.Clear();
    const glm::vec2 hubScreen = UiMatrix::Apply(toScreen, hub);
    const glm::vec2 hubUv = uvOf(hub);
    for (std::size_t i = 0; i < region.size(); ++i) {
        const glm::vec2 a = region[i];
        const glm::vec2 b = region[(i + 1) % region.size()];
        const glm::vec2 screenB = UiMatrix::Apply(toScreen, b);
        // A fan triangle as a quad whose last two corners meet.
        const glm::vec2 corners[4] = {hubScreen, UiMatrix::Apply(toScreen, a), screenB, screenB};
        const glm::vec2 uvs[4] = {hubUv, uvOf(a), uvOf(b), uvOf(b)};
        batch.AddTexturedQuad(corners, uvs, color);
    }
    context.GetRenderer()->DrawBatch(batch, &texture);
}

}  // namespace cf
