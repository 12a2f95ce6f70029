/*
 * Draws a skin's figure as a unit's body. The constructor measures the figure once for Top and
 * Width and derives the look's key; PaintBody then fetches the figure for the team's colours
 * through FigureFor and draws it in layers: outlines, body and face, accessories. Each shape
 * passes through one helper that shifts it for the pose and fades it. The figure cache and the
 * point buffer are mutable state written while painting, although the methods are const.
 */
#include "game/economy/SkinBodyLook.h"

#include <algorithm>

#include "engine/platform/SpriteCache.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/ShapePen.h"
#include "game/units/presentation/MutantBodyPainter.h"

namespace cf {

namespace {

constexpr std::size_t MAX_FIGURES = 8;  // team colours kept; more only happen in tests
constexpr float FACE_LOOK = 0.06f;       // body heights the eyes move towards where the stack looks
constexpr float EXTENT_MARGIN = 0.02f;   // body heights of room round the figure's box

bool IsDeadFace(FaceStyle face) { return face == FaceStyle::Crossed || face == FaceStyle::Dizzy; }

bool SameColors(const SkinFigureColors& a, const SkinFigureColors& b) {
    return a.Body == b.Body && a.EyeWhite == b.EyeWhite && a.Pupil == b.Pupil && a.Mouth == b.Mouth;
}

std::uint64_t KeyOf(const SkinLook& look) {
    // A new SkinLook field that changes the drawing has to be added here too, or two different
    // skins would share a key.
    const std::uint64_t key = SpriteKey(0x534B494E)
                                  .Add(static_cast<std::uint64_t>(look.Body))
                                  .Add(static_cast<std::uint64_t>(look.Pattern))
                                  .AddColor(look.PatternColor)
                                  .Add(static_cast<std::uint64_t>(look.Accessory))
                                  .AddColor(look.AccessoryColor)
                                  .Add(static_cast<std::uint64_t>(look.Eyes))
                                  .Value();
    // 0 is the key of the bands' own bodies.
    return key == 0 ? 1 : key;
}

// Where a shape is drawn from, in body heights: each foot lifts on its own, and the eyes follow
// where the stack looks.
glm::vec2 ShiftOf(const SkinFigure::Shape& shape, const MutantPose& pose) {
    if (shape.Part == SkinFigure::Layer::Feet) {
        // The sign of the summed x tells the side: points at -0.3 and -0.1 sum to -0.4, so that
        // foot takes FootLift.x; a sum of zero or more takes FootLift.y.
        float x = 0.0f;
        for (const glm::vec2& p : shape.Points) x += p.x;
        return {0.0f, x < 0.0f ? pose.FootLift.x : pose.FootLift.y};
    }
    if (shape.Part == SkinFigure::Layer::Face) return {pose.Look * FACE_LOOK, 0.0f};
    return glm::vec2(0.0f);
}

}  // namespace

SkinBodyLook::SkinBodyLook(const SkinLook& look) : _look(look), _key(KeyOf(look)) {
    const SkinFigure figure = SkinFigure::Build(look, SkinFigureColors{});
    // Only the box of this figure is used, so the default colours will do.
    _top = figure.Max().y + EXTENT_MARGIN;
    // Twice the wider side, so the width stays centred on the feet: a figure from -0.4 to 0.5
    // gives 2 * (0.5 + 0.02) = 1.04.
    _width = 2.0f * (std::max(-figure.Min().x, figure.Max().x) + EXTENT_MARGIN);
}

std::shared_ptr<const IMutantBodyLook> SkinBodyLook::CopyLook() const { return std::make_shared<SkinBodyLook>(*this); }

const SkinFigure& SkinBodyLook::FigureFor(Color teamColor, const BattlePalette& palette) const {
    const SkinFigureColors colors{teamColor, palette.EyeWhite, palette.EyePupil, palette.Mouth};
    for (const Built& built : _figures)
        if (SameColors(built.Colors, colors)) return built.Figure;
    // A ninth set of colours empties the whole cache. This, or the vector growing, invalidates
    // references returned earlier, so a figure must be used before the next call that may build
    // one.
    if (_figures.size() >= MAX_FIGURES) _figures.clear();
    _figures.push_back({colors, SkinFigure::Build(_look, colors)});
    return _figures.back().Figure;
}

void SkinBodyLook::PaintBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body,
                             const BattlePalette& palette, float outlineWidth) const {
    if (height <= 0.5f || body.Opacity <= 0.0f) return;
    const SkinFigure& figure = FigureFor(body.Fill, palette);
    const MutantPose& pose = body.Pose;
    // Offset is in body heights and its y runs opposite to that of feet: at height 80, an offset
    // of (0.1, 0.25) moves the feet by (8, -20).
    pen.SetUprightFrame(feet + glm::vec2(pose.Offset.x, -pose.Offset.y) * height, height, pose.Squash, pose.Tilt);
    auto fade = [&](Color c) { return body.Opacity >= 1.0f ? c : c.Faded(body.Opacity); };
    auto draw = [&](const SkinFigure::Shape& shape, Color color, float grow) {
        const glm::vec2 shift = ShiftOf(shape, pose);
        _scratch.clear();
        for (const glm::vec2& p : shape.Points) _scratch.push_back(p + shift);
        pen.Polygon(_scratch, fade(color), grow);
    };

    // All the grown outline shapes go down before any fill, so the fills cover their inner parts
    // and no outline crosses a neighbouring shape.
    if (outlineWidth > 0.0f) {
        for (const SkinFigure::Shape& shape : figure.Shapes())
            if (shape.Outline) draw(shape, palette.Outline, outlineWidth);
    }
    // Shades cancel only the squint; a dead face still replaces them.
    const bool squint = pose.EyesClosed && _look.Eyes != SkinEyes::Shades;
    const bool ownFace = !IsDeadFace(body.Face) && !squint;
    for (const SkinFigure::Shape& shape : figure.Shapes()) {
        if (shape.Part == SkinFigure::Layer::Accessory) continue;
        if (shape.Part == SkinFigure::Layer::Face && !ownFace) continue;
        draw(shape, shape.Fill, 0.0f);
    }
    // Drawn over the body but before the accessories, at the place and spacing this body shape
    // gives its own eyes.
    if (!ownFace) {
        const SkinBodyMetrics metrics = SkinFigure::Metrics(_look.Body);
        const float spacing = _look.Eyes == SkinEyes::Cyclops ? 0.0f : metrics.EyeSpacing;
        MutantBodyPainter::PaintFace(pen, body, palette, metrics.FaceCenter, spacing);
    }
    // Held back from the loop above so that accessories lie over whichever face was drawn.
    for (const SkinFigure::Shape& shape : figure.Shapes())
        if (shape.Part == SkinFigure::Layer::Accessory) draw(shape, shape.Fill, 0.0f);
}

}  // namespace cf
