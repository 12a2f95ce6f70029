#pragma once

#include <memory>

#include "engine/platform/AudioClip.h"
#include "engine/scene/Component.h"

namespace cf {

class Mixer;

// A sound effect player on a scene object: one clip at a time on a mixer channel, under the
// mixer's "SoundVolume". Playing an empty clip, or none, is silence and is not playing.
// Destroying the source stops what it plays. The mixer must outlive the source.
class AudioSource : public Component {
public:
    explicit AudioSource(Mixer& mixer) : _mixer(&mixer) {}

    // The clip for the next Play(); null for none. Clips live as long as the mixer.
    void SetClip(const SoundClip* clip) { _clip = clip; }
    const SoundClip* Clip() const { return _clip; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    // A muted source plays at zero volume. The mixer can't change a started channel's volume,
    // so a change shows from the next Play().
    void SetMute(bool mute) { _mute = mute; }
    bool Mute() const { return _mute; }

    // Starts the clip from its beginning, stopping what this source played before.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // The mixer channel of the last Play(), or -1.
    int Channel() const { return _channel; }
    // Gives up the channel without stopping it, once another source has started on it.
    void ReleaseChannel() { _channel = -1; }

    void OnDestroy() override { Stop(); }
    // The copy has the same clip and settings and is not playing.
    std::unique_ptr<Component> Clone() const override;

private:
    Mixer* _mixer;
    const SoundClip* _clip = nullptr;
    bool _loop = false;
    bool _mute = false;
    int _channel = -1;
};

}  // namespace cf
