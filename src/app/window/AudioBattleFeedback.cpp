/*
 * Forwards each call straight on and keeps no state, so a sound asked for without an audio manager
 * is dropped, not queued.
 */
#include "app/window/AudioBattleFeedback.h"

#include "framework/ui/Vibrator.h"
#include "game/frontend/audio/AudioMrg.h"

namespace cf {

void AudioBattleFeedback::PlaySound(std::string_view name, bool loop) {
    if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(name, loop);
}

void AudioBattleFeedback::Vibrate(HapticPattern pattern) { Vibrator::Vibrate(pattern); }

}  // namespace cf
