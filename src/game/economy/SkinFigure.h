#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "game/economy/SkinLook.h"

namespace cf {

// The colours of a figure that are not the skin's own: the team colour of the body and the
// face's colours.
struct SkinFigureColors {
    Color Body = Color::FromHex(0x4A8DFF);
    Color EyeWhite = Colors::White;
    Color Pupil = Color::FromHex(0x23203A);
    Color Mouth = Color::FromHex(0x5B1F2E);
};

// Where the parts of a body shape sit, in the unit frame (feet at y 0, one unit tall).
struct SkinBodyMetrics {
    float Top;              // the highest point of the silhouette
    float HeadTop;          // where a hat, horns or a crown stand
    glm::vec2 FaceCenter;   // between the eyes
    float EyeSpacing;       // from the face centre to each eye
    float FeetX;            // from the middle to each foot
    glm::vec2 BellyCenter;  // the lighter belly
    glm::vec2 BellyRadii;
    glm::vec2 ShineCenter;  // the white gloss spot
    glm::vec2 ShineRadii;
};

// A unit wearing a skin, as flat shapes: convex polygons, each with its colour, in the unit's
// frame (x right, y up, feet at y 0, one unit tall), listed back to front. Any renderer draws it
// by filling the polygons in order after mapping the frame to its own; a renderer that animates
// the eyes may draw its own face in place of the Face layer, using the metrics.
//
// A value: build it once per look and colours (it allocates) and draw it as often as needed.
class SkinFigure {
public:
    enum class Layer : std::uint8_t {
        BackAccessory,  // behind the body (horns)
        Feet,
        Body,           // the silhouette in the team colour
        Pattern,        // the belly, the pattern and the gloss, inside the silhouette
        Face,           // eyes and mouth
        Accessory,      // in front of everything
    };

    struct Shape {
        std::vector<glm::vec2> Points;  // convex, counter-clockwise
        Color Fill;
        Layer Part;
        bool Outline = true;  // takes part in an outline drawn round the whole figure
    };

    static SkinFigure Build(const SkinLook& look, const SkinFigureColors& colors);
    static SkinBodyMetrics Metrics(SkinBody body);
    // A convex polygon pushed out by `width` along its corners' mitres: outlines round shapes.
    static std::vector<glm::vec2> Grown(const std::vector<glm::vec2>& points, float width);

    const std::vector<Shape>& Shapes() const { return _shapes; }
    // The convex pieces the silhouette is made of (one, or six for the star): for outlines and
    // shadows around the body.
    const std::vector<std::vector<glm::vec2>>& Silhouette() const { return _silhouette; }
    // The box around every shape.
    glm::vec2 Min() const { return _min; }
    glm::vec2 Max() const { return _max; }

private:
    std::vector<Shape> _shapes;
    std::vector<std::vector<glm::vec2>> _silhouette;
    glm::vec2 _min{0.0f};
    glm::vec2 _max{0.0f};
};

}  // namespace cf
