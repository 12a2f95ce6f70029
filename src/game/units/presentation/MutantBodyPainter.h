#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "game/map/TeamID.h"
#include "game/units/presentation/MutantPose.h"
#include "game/units/presentation/MutantViewData.h"
#include "game/units/presentation/StackTemplate.h"

namespace cf {

class IMutantBodyLook;
class ShapePen;
struct BattlePalette;

// One body to draw: its shape, team colour, face and pose.
struct BodyPaint {
    BodyKind Kind = BodyKind::Blob;
    const IMutantBodyLook* Look = nullptr;  // draws the body instead, when set (a skin)
    Color Fill = Colors::White;
    FaceStyle Face = FaceStyle::Happy;
    MutantPose Pose;
    float Opacity = 1.0f;  // fallen bodies fade out
    std::optional<TeamID> Mark;  // the team's mark on the belly, while the markers are on
};

// Draws a stack's body from shapes: feet, a round body with a belly and a shine, the face, and
// the horns, spikes or crown of its kind; with a dark outline round the whole when asked; and
// the team's mark on the belly when the body carries one.
class MutantBodyPainter {
public:
    MutantBodyPainter() = delete;

    // Feet at `feet` (screen pixels), `height` pixels tall before the pose's squash.
    // `outlineWidth` 0 draws no outline.
    static void Paint(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body, const BattlePalette& palette,
                      float outlineWidth);
    // How far above the feet the top of a body of this kind reaches (horns, spikes and crowns
    // stand out), in body heights.
    static float TopOf(BodyKind kind);
    // The face of `body` alone, its eyes `eyeSpacing` to each side of `eyesCenter` and the mouth
    // below them, turned to the pose's look, in the pen's current frame (one unit = the body's
    // height). For looks that draw their own body but wear the team's faces.
    static void PaintFace(ShapePen& pen, const BodyPaint& body, const BattlePalette& palette, glm::vec2 eyesCenter,
                          float eyeSpacing);
};

}  // namespace cf
