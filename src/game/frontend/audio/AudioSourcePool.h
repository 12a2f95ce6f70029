#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/platform/AudioClip.h"

namespace cf {

class AudioSource;
class Mixer;
class SceneObject;
class Time;

// Sound effect sources made on demand as children (named "audio Source") of one object and
// reused once they have finished. Finished sources are gathered at most once per frame and
// only when a sound is asked for, so sounds asked for in the same frame each get their own
// source. Nothing is gathered while the mixer is paused: a paused sound may look finished.
//
// Lifetime: owned by the component on `owner`; the mixer and the time outlive it. Sources
// destroyed with their objects are skipped and forgotten.
class AudioSourcePool {
public:
    AudioSourcePool(SceneObject& owner, Mixer& mixer, const Time& time);

    // Starts `clip` (an empty one plays silence) on a source and returns the source.
    AudioSource& Play(const SoundClip& clip, bool loop);

    // The oldest source handed out that has a clip of that file, or null.
    AudioSource* FirstInUse(std::string_view clipPath) const;

    std::size_t InUseCount() const { return inuse.size(); }
    std::size_t IdleCount() const { return audioSources.size(); }

private:
    void Recycle();
    AudioSource& TakeSource();
    AudioSource& CreateSource();
    void ReleaseChannelOfOthers(const AudioSource& started);

    SceneObject* _owner;
    Mixer* _mixer;
    const Time* _time;
    std::deque<Handle<AudioSource>> audioSources;  // idle, oldest first
    std::list<Handle<AudioSource>> inuse;          // handed out, oldest first
    std::int64_t lastCheckFrame = -1;              // frame of the last gathering pass
};

}  // namespace cf
