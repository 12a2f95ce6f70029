#pragma once

namespace cf {

// How the main camera frames every level, headless or in the window.
struct CameraSettings {
    // Vertical, in degrees, at the authored 720 x 1280: wide enough that the top row of cells and
    // its labels stay clear of the heads-up display.
    float FieldOfView = 52.0f;
};

}  // namespace cf
