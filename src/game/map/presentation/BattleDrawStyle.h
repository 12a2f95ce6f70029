#pragma once

#include "game/map/presentation/BattlePalette.h"

namespace cf {

// How this frame is drawn: the palette, the outline (0 pixels: off) and the size of the
// picture relative to the 720 pixels wide reference screen.
struct BattleDrawStyle {
    const BattlePalette& Palette;
    float Outline = 0.0f;     // pixels
    float PixelScale = 1.0f;  // output width / 720, or height / 1280 on a screen wider than that
};

}  // namespace cf
