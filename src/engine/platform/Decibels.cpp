/*
 * Turns a decibel level into a linear gain, then into SDL_mixer's integer scale: -20 dB gives 0.1,
 * then 12.8, rounded to 13.
 */
#include "engine/platform/Decibels.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

namespace cf {

float DecibelsToGain(float decibels) {
    if (!(decibels > SILENT_DECIBELS)) return 0.0f;  // also catches NaN
    return std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}

int DecibelsToMixVolume(float decibels) {
    return static_cast<int>(std::lround(DecibelsToGain(decibels) * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace cf
