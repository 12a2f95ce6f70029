#pragma once

#include "engine/platform/Color.h"
#include "engine/ui/UiImage.h"
#include "game/economy/SkinFigure.h"

namespace cf {

// How a figure is framed in an interface image.
struct SkinFigureStyle {
    Color Outline = Color::FromHex(0x23203A, 235);  // around every part but the pattern and face
    float OutlineWidth = 0.035f;                     // body heights; 0 for none
    Color Shadow = Color::FromHex(0x141B38, 60);     // the soft shadow it stands on
};

// Draws a skin's figure into an interface image (the reward window's big picture, the shop's
// icons): fitted to the image's rectangle and centred, standing on a soft shadow, outlined like
// the battle's units.
class SkinFigurePainter {
public:
    SkinFigurePainter() = delete;

    // The figure's outline is worked out here, once; drawing allocates nothing after the first.
    static UiImage::Painter Painter(SkinFigure figure, const SkinFigureStyle& style);
};

}  // namespace cf
