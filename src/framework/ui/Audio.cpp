/*
 * Passes a bound on/off value to the mixer as a volume and forwards one-shot clips to it.
 */
#include "framework/ui/Audio.h"

#include "engine/platform/Mixer.h"
#include "engine/runtime/EngineServices.h"

namespace cf {

// The mixer is looked up once, here; while it is null, switching and playing do nothing.
void Audio::InitSingleton() { mixer = EngineServices::Current().mixer; }

void Audio::Bind(const IReadOnlyReactiveProperty<bool>& audio) {
    audioDisposable.Dispose();
    audioDisposable = audio.Subscribe([this](const bool& isOn) { TurnAudio(isOn); });
}

void Audio::TurnAudio(bool isOn) {
    if (mixer) mixer->SetFloat(VOLUME_PARAMETER, isOn ? ON_DECIBELS : OFF_DECIBELS);
}

void Audio::PlayOneShot(const SoundClip& clip, float valume) {
    if (mixer) mixer->PlayOneShot(clip, valume);
}

}  // namespace cf
