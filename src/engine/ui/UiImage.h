#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGraphic.h"

namespace cf {

class Texture;
class UiPainter;

// What an image draws when it has no sprite.
enum class UiShape {
    Rectangle,
    RoundedRectangle,  // corners of CornerRadius() canvas units
    Ellipse,           // fitted to the rectangle
    Ring,              // a circle band RingThickness() wide, inscribed in the rectangle
    Custom,            // drawn by the painter function
};

// A filled shape or a sprite in the element's rectangle, in the graphic's colour, with an
// optional partial fill (loading bars, countdown rims). A sprite (by name, from the canvas's
// SpriteLibrary) is stretched over the rectangle and tinted; a sprite that can't be had is
// reported once and the image is drawn as its plain shape instead. Fills apply to shapes and
// sprites alike, except to custom shapes. Copied with templates.
class UiImage : public UiGraphic {
public:
    using Painter = std::function<void(UiPainter&)>;

    UiImage() : UiGraphic(true) {}

    UiShape Shape() const { return _shape; }
    void SetShape(UiShape shape) { _shape = shape; }
    float CornerRadius() const { return _cornerRadius; }  // canvas units
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    float RingThickness() const { return _ringThickness; }  // canvas units
    void SetRingThickness(float thickness) { _ringThickness = thickness; }
    // Draws a custom shape; also sets the shape to Custom.
    void SetPainter(Painter painter);

    const std::string& Sprite() const { return _sprite; }
    // Empty for none.
    void SetSprite(std::string name) { _sprite = std::move(name); }

    const FillSettings& Fill() const { return _fill; }
    void SetFill(const FillSettings& fill);
    float FillAmount() const { return _fill.Amount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { _fill.Method = method; }
    void SetFillOrigin(FillOrigin origin) { _fill.Origin = origin; }
    void SetFillClockwise(bool clockwise) { _fill.Clockwise = clockwise; }

    void Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiImage>(*this); }

private:
    void BuildOutline(const UiBox& box, float pixelScale, std::vector<glm::vec2>& outline) const;
    void DrawShape(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color);
    void DrawRing(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color) const;
    void DrawSprite(UiDrawContext& context, const Texture& texture, const glm::mat3& toScreen, const UiBox& box,
                    Color color);

    UiShape _shape = UiShape::Rectangle;
    float _cornerRadius = 16.0f;
    float _ringThickness = 8.0f;
    Painter _painter;
    std::string _sprite;
    FillSettings _fill;
};

}  // namespace cf
