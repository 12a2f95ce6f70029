#pragma once

namespace cf {

// Easing curves by their usual names (Penner's formulas, with the overshoot, amplitude and
// period that common tween libraries use by default).
enum class Ease : unsigned char {
    Linear,
    InQuad,
    OutQuad,  // the default of a single tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack,     // overshoots past 1 before settling
    OutBounce,   // reaches 1, bounces back and reaches it again, three times
    OutElastic,  // overshoots and oscillates around 1
    Flash,       // runs to 1 and back part of the way: 1.70158 flashes, ending at about 0.298
};

// The eased value of `t` (clamped to 0..1). 0 gives 0 and 1 gives exactly 1 for every curve
// but Flash, which ends where its flashes leave it.
float EaseValue(Ease ease, float t);

}  // namespace cf
