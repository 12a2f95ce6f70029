/*
 * Turns a progress fraction into an eased one and keeps no state. EaseValue clamps the input,
 * answers both ends itself and leaves what lies between to Curve, which holds the short formulas
 * and calls helpers for the longer ones. Flash bypasses the fixed ends because it does not finish
 * at 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cf {

namespace {

constexpr float OVERSHOOT = 1.70158f;  // OutBack's overshoot, OutElastic's amplitude, Flash's count
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// Four parabolas of equal steepness: the first rises from 0 to 1, the others dip and return to 1.
// The added constant is each dip's lowest value, so the pieces meet: at t = 2 / 2.75 the second
// gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float OutElastic(float t) {
    // Shifts the sine so the curve starts at 0: at t = 0 it yields -1 / OVERSHOOT, which scales to
    // -1 and cancels the + 1. asin needs an amplitude of at least 1 here.
    const float shift = ELASTIC_PERIOD / TWO_PI * std::asin(1.0f / OVERSHOOT);
    return OVERSHOOT * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * TWO_PI / ELASTIC_PERIOD) + 1.0f;
}

// Alternating linear runs 0 -> 1 -> 0 ..., OVERSHOOT of them over the whole time; with the
// default (unweighted) period the runs are plain ramps.
float Flash(float t) {
    const float stepDuration = 1.0f / OVERSHOOT;
    const int step = static_cast<int>(std::ceil(t * OVERSHOOT));
    t -= stepDuration * static_cast<float>(step - 1);
    const float direction = step % 2 != 0 ? 1.0f : -1.0f;
    // A falling run is measured back from its end. For t = 1, step is 2 and t becomes 0.412, then
    // -0.175, which gives 0.298.
    if (direction < 0.0f) t -= stepDuration;
    return std::min(t * direction / stepDuration, 1.0f);
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InOutSine: return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT) + 1.0f;
        }
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::Flash: return Flash(t);
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Flash) return Flash(t);
    // The formulas land near, not exactly on, the ends; tweens rely on the exact ends.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace cf
