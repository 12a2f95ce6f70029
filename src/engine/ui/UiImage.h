#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGraphic.h"

namespace cf {

class SpriteCache;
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
//
// Shapes other than plain rectangles, shown whole, are painted once in white into a picture kept
// by the renderer (its Sprites()) and then copied, tinted by the colour, whenever they are drawn:
// soft-edged triangles cost far more to fill each frame than one picture to copy. The picture is
// painted at the canvas scale; the element's own scale and rotation (a punch, a turn) move the
// copy instead of painting anew. A painter must therefore draw the same picture for the same
// rectangle size, within OVERHANG canvas units around the rectangle (shadows); one that reads
// other state calls Repaint() when that changes. A picture matches its shapes pixel for pixel
// only at the sub-pixel place it was painted for, so an image sliding across the screen is
// drawn straight until it rests. Partial fills are drawn straight each time.
// Under a fading canvas group the picture fades as a whole, so overlapping parts of a drawing
// don't show through each other.
class UiImage : public UiGraphic {
public:
    using Painter = std::function<void(UiPainter&)>;

    // How far past its rectangle a kept picture reaches, canvas units.
    static constexpr float OVERHANG = 24.0f;

    UiImage() : UiGraphic(true) {}

    UiShape Shape() const { return _shape; }
    void SetShape(UiShape shape) { _shape = shape; }
    float CornerRadius() const { return _cornerRadius; }  // canvas units
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    float RingThickness() const { return _ringThickness; }  // canvas units
    void SetRingThickness(float thickness) { _ringThickness = thickness; }
    // Draws a custom shape; also sets the shape to Custom.
    void SetPainter(Painter painter);
    // The painter's picture changed though the rectangle did not: it is painted anew when next
    // drawn.
    void Repaint() { ++_look; }
    // Whether the shape is painted once and kept (the default) or drawn straight every time.
    bool Kept() const { return _kept; }
    void SetKept(bool kept) { _kept = kept; }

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
    // A number no other image has, new for every copy too: it names this image's kept pictures.
    class Identity {
    public:
        Identity() : _value(++_last) {}
        Identity(const Identity&) : _value(++_last) {}
        Identity& operator=(const Identity&) { return *this; }
        std::uint64_t Value() const { return _value; }

    private:
        static inline std::uint64_t _last = 0;  // drawing runs on the main thread only
        std::uint64_t _value;
    };

    // Where a kept picture goes on the screen and how its content lies in it.
    struct KeptPlacement {
        glm::ivec2 Size{0};        // the picture, pixels
        glm::vec2 Center{0.0f};    // the rectangle's centre in the picture, pixels
        glm::vec2 Fraction{0.0f};  // sub-pixel shift of the content, pixels
        SDL_FRect Destination{};   // on the screen
        float AngleDegrees = 0.0f;
        bool Straight = true;      // neither turned nor scaled
    };

    static KeptPlacement Place(const glm::mat3& toScreen, const UiBox& box, float canvasScale);
    bool Keepable(const UiDrawContext& context) const;
    // False when no picture could be made; the shape is then drawn straight.
    bool DrawKept(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color);
    void ForgetOtherLooks(SpriteCache& sprites, std::uint64_t look, std::uint64_t picture);
    void Paint(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color);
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
    bool _kept = true;
    Identity _identity;
    std::uint64_t _look = 0;       // counts Repaint() calls
    std::uint64_t _keptLook = 0;              // what the pictures drawn show, whatever their placement
    std::vector<std::uint64_t> _keptPictures;  // their keys, one per recent resting place
    SDL_FRect _lastPlace{-1.0f, -1.0f, 0.0f, 0.0f};  // where it was drawn last, to tell when it rests
    glm::vec2 _lastFraction{-1.0f};
    Color _lastColor = Colors::White;  // drawn with last, to tell when the colour rests
};

}  // namespace cf
