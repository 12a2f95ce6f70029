#pragma once

namespace cf {

// Mixer levels are set in decibels, as audio mixers do; 0 dB is full volume.
inline constexpr float SILENT_DECIBELS = -80.0f;  // this or lower is silence

// Linear gain 10^(dB/20), 0 at or below SILENT_DECIBELS. SDL_mixer can't amplify, so gains
// above 0 dB are capped at 1.
float DecibelsToGain(float decibels);
// The gain as an SDL_mixer volume, 0..MIX_MAX_VOLUME (128), rounded to nearest.
int DecibelsToMixVolume(float decibels);

}  // namespace cf
