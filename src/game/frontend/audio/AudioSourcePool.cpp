#include "game/frontend/audio/AudioSourcePool.h"

#include "engine/core/Time.h"
#include "engine/platform/Mixer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/audio/AudioSource.h"

namespace cf {

AudioSourcePool::AudioSourcePool(SceneObject& owner, Mixer& mixer, const Time& time)
    : _owner(&owner), _mixer(&mixer), _time(&time) {}

AudioSource& AudioSourcePool::Play(const SoundClip& clip, bool loop) {
    auto frame = static_cast<std::int64_t>(_time->FrameCount());
    if (frame != lastCheckFrame) {
        lastCheckFrame = frame;
        Recycle();
    }
    AudioSource& source = TakeSource();
    inuse.emplace_back(&source, source.Owner().GetLifetime());
    source.SetClip(&clip);
    source.SetLoop(loop);
    source.Play();
    ReleaseChannelOfOthers(source);
    return source;
}

AudioSource* AudioSourcePool::FirstInUse(std::string_view clipPath) const {
    for (const auto& handle : inuse) {
        AudioSource* source = handle.Get();
        if (source && source->Clip() && source->Clip()->Path() == clipPath) return source;
    }
    return nullptr;
}

void AudioSourcePool::Recycle() {
    for (auto it = inuse.begin(); it != inuse.end();) {
        AudioSource* source = it->Get();
        if (!source) {
            it = inuse.erase(it);
        } else if (!source->IsPlaying() && !_mixer->IsPaused()) {
            // An idle source keeps no channel, so taking it again can't stop another's sound.
            source->ReleaseChannel();
            audioSources.push_back(*it);
            it = inuse.erase(it);
        } else {
            ++it;
        }
    }
}

AudioSource& AudioSourcePool::TakeSource() {
    while (!audioSources.empty()) {
        AudioSource* idle = audioSources.front().Get();
        audioSources.pop_front();
        if (idle) return *idle;
    }
    return CreateSource();
}

AudioSource& AudioSourcePool::CreateSource() {
    SceneObject& object = _owner->GetScene().CreateObject("audio Source", _owner);
    return object.AddComponent<AudioSource>(*_mixer);
}

// A finished source still remembers its channel; once the mixer has reused that channel for
// this source, the old one must not stop or report the new sound as its own.
void AudioSourcePool::ReleaseChannelOfOthers(const AudioSource& started) {
    if (started.Channel() < 0) return;
    for (const auto& handle : inuse) {
        AudioSource* other = handle.Get();
        if (other && other != &started && other->Channel() == started.Channel()) other->ReleaseChannel();
    }
}

}  // namespace cf
