#pragma once

#include "engine/core/Disposable.h"
#include "engine/platform/AudioClip.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "framework/ui/MonoSingleton.h"

namespace cf {

class Mixer;

// The master sound switch: the mixer's "SoundVolume" parameter follows a stored on/off value,
// and one-shot sounds play through it. Uses the run's mixer; without one it only remembers.
class Audio : public MonoSingleton<Audio> {
public:
    static constexpr float ON_DECIBELS = 0.0f;
    static constexpr float OFF_DECIBELS = -80.0f;
    static constexpr const char* VOLUME_PARAMETER = "SoundVolume";

    // Follows `audio` from now on: its current value at once, then every change. Replaces the
    // previous binding. The property must outlive the binding (or this object).
    void Bind(const IReadOnlyReactiveProperty<bool>& audio);
    void TurnAudio(bool isOn);
    void PlayOneShot(const SoundClip& clip, float valume);

protected:
    void InitSingleton() override;

private:
    Mixer* mixer = nullptr;
    Disposable audioDisposable;
};

}  // namespace cf
