#pragma once

#include <memory>

#include "engine/platform/AudioClip.h"
#include "engine/scene/Component.h"

namespace cf {

class Mixer;

// The music player on a scene object: streams its track as the mixer's one music, under the
// mixer's "MusicVolume". A track started by another source replaces this one's; keep one
// music source at a time. Destroying the source stops its music. The mixer must outlive it.
class MusicSource : public Component {
public:
    explicit MusicSource(Mixer& mixer) : _mixer(&mixer) {}

    // The track for the next Play(); null for none. Tracks live as long as the mixer.
    void SetClip(const MusicClip* clip) { _clip = clip; }
    const MusicClip* Clip() const { return _clip; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    // Takes effect at once, also while playing.
    void SetMute(bool mute);
    bool Mute() const { return _mute; }

    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDestroy() override { Stop(); }
    // The copy has the same track and settings and is not playing.
    std::unique_ptr<Component> Clone() const override;

private:
    Mixer* _mixer;
    const MusicClip* _clip = nullptr;
    bool _loop = true;
    bool _mute = false;
    bool _started = false;  // Play() was called since the last Stop()
};

}  // namespace cf
