#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/platform/SpriteCache.h"
#include "engine/platform/Texture.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

constexpr std::uint32_t PAINTED_KIND = 0x55495049;  // an image's own painter's picture
constexpr std::uint32_t SHAPE_KIND = 0x55495348;    // a plain shape, shared by images that match
constexpr float FEATHER_ROOM = 2.0f;                 // pixels around the overhang for soft edges
constexpr std::size_t MAX_PLACEMENTS = 4;            // resting places of one look kept at a time
constexpr float STRAIGHT_TOLERANCE = 1e-3f;          // scale and turn that still count as none

}  // namespace

// Unturned, unscaled pictures land on whole pixels with their content shifted by the fraction of
// a pixel that the straight drawing has, so SDL fills the same pixels in both; turned or scaled
// ones are resampled by the copy anyway.
UiImage::KeptPlacement UiImage::Place(const glm::mat3& toScreen, const UiBox& box, float canvasScale) {
    KeptPlacement place;
    const float margin = std::ceil(OVERHANG * canvasScale + FEATHER_ROOM);
    place.Size = glm::ivec2(glm::ceil(box.Size * canvasScale)) + glm::ivec2(2.0f * margin);
    const glm::vec2 half = glm::vec2(place.Size) * 0.5f;
    const glm::vec2 center = UiMatrix::Apply(toScreen, box.Center());
    const glm::vec2 axisX(toScreen[0]);
    const glm::vec2 scale = glm::vec2(glm::length(axisX), glm::length(glm::vec2(toScreen[1]))) / canvasScale;
    place.AngleDegrees = glm::degrees(std::atan2(axisX.y, axisX.x));
    place.Straight = std::abs(scale.x - 1.0f) < STRAIGHT_TOLERANCE && std::abs(scale.y - 1.0f) < STRAIGHT_TOLERANCE &&
                     std::abs(place.AngleDegrees) < STRAIGHT_TOLERANCE;
    if (!place.Straight) {
        const glm::vec2 size = glm::vec2(place.Size) * scale;
        place.Center = half;
        place.Destination = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
        return place;
    }
    place.AngleDegrees = 0.0f;
    const glm::vec2 ideal = center - half;
    const glm::vec2 corner = glm::floor(ideal);
    place.Fraction = ideal - corner;
    place.Center = half + place.Fraction;
    place.Destination = {corner.x, corner.y, static_cast<float>(place.Size.x), static_cast<float>(place.Size.y)};
    return place;
}

void UiImage::SetPainter(Painter painter) {
    _painter = std::move(painter);
    _shape = UiShape::Custom;
    Repaint();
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
    if (Keepable(context) && DrawKept(context, toScreen, box, color)) return;
    Paint(context, toScreen, box, color);
}

bool UiImage::Keepable(const UiDrawContext& context) const {
    if (!_kept || _shape == UiShape::Rectangle || !context.GetRenderer()->SpritesSupported()) return false;
    if (_shape == UiShape::Custom) return static_cast<bool>(_painter);
    // A ring shows radial fills only; every other shape any fill.
    const bool filled = _shape == UiShape::Ring ? _fill.Method == FillMethod::Radial360 : _fill.Method != FillMethod::None;
    return !filled || _fill.Amount >= 1.0f;
}

bool UiImage::DrawKept(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color) {
    Renderer& renderer = *context.GetRenderer();
    const float canvasScale = context.CanvasScale();
    const KeptPlacement place = Place(toScreen, box, canvasScale);
    // A picture lies exactly where its shapes would only at the sub-pixel place it was painted
    // for, so an image on the move is drawn straight and painted once it rests.
    const bool resting = !place.Straight || (place.Destination.x == _lastPlace.x && place.Destination.y == _lastPlace.y &&
                                             place.Fraction == _lastFraction);
    _lastPlace = place.Destination;
    _lastFraction = place.Fraction;
    // A tinted copy costs a software renderer several times a plain one, so an opaque colour that
    // rests is painted into the picture; a changing one tints a white picture, and so does a
    // see-through one, which must fade the picture as a whole.
    const bool colorRests = color == _lastColor && color.A == 255;
    _lastColor = color;
    if (!resting) return false;

    SpriteKey look(_shape == UiShape::Custom ? PAINTED_KIND : SHAPE_KIND);
    if (_shape == UiShape::Custom) {
        look.Add(_identity.Value()).Add(_look);
    } else {
        look.Add(static_cast<std::uint64_t>(_shape)).AddFloat(_cornerRadius).AddFloat(_ringThickness);
        look.AddFloat(box.Size.x).AddFloat(box.Size.y);
    }
    look.AddFloat(canvasScale).Add(static_cast<std::uint64_t>(place.Size.x)).Add(static_cast<std::uint64_t>(place.Size.y));
    const Color paint = colorRests ? color : Colors::White;
    // SDL's software renderer turns a smoothed picture three times slower than a plain one; one
    // that keeps its pixels the renderer turns itself, faster still.
    const bool plainTurn = place.AngleDegrees != 0.0f && renderer.IsSoftware();
    SpriteKey key(PAINTED_KIND);
    key.Add(look.Value()).AddFloat(place.Fraction.x).AddFloat(place.Fraction.y).AddColor(paint).Add(plainTurn ? 1u : 0u);
    ForgetOtherLooks(renderer.Sprites(), look.Value(), key.Value());

    const glm::mat3 toPicture = UiMatrix::Translation(place.Center) * UiMatrix::Scale({canvasScale, -canvasScale}) *
                                UiMatrix::Translation(-box.Center());
    auto paintPicture = [&](Renderer&) { Paint(context, toPicture, box, paint); };
    const Texture* picture = plainTurn ? renderer.Sprites().GetTurnable(renderer, key.Value(), place.Size, paintPicture)
                                       : renderer.Sprites().Get(renderer, key.Value(), place.Size, paintPicture);
    if (!picture) return false;
    SDL_SetTextureScaleMode(picture->Raw(), plainTurn ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    renderer.DrawTexture(*picture, {place.Destination, colorRests ? Colors::White : color, nullptr, place.AngleDegrees});
    return true;
}

// The pictures of a custom look that changed are not drawn again; shared shapes may still serve
// other images. An image keeps the pictures of its last few resting places.
void UiImage::ForgetOtherLooks(SpriteCache& sprites, std::uint64_t look, std::uint64_t picture) {
    const bool own = _shape == UiShape::Custom;
    if (_keptLook != look) {
        if (own)
            for (std::uint64_t old : _keptPictures) sprites.Drop(old);
        _keptPictures.clear();
        _keptLook = look;
    }
    if (std::find(_keptPictures.begin(), _keptPictures.end(), picture) != _keptPictures.end()) return;
    if (_keptPictures.size() >= MAX_PLACEMENTS) {
        if (own) sprites.Drop(_keptPictures.front());
        _keptPictures.erase(_keptPictures.begin());
    }
    _keptPictures.push_back(picture);
}

void UiImage::Paint(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color color) {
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
