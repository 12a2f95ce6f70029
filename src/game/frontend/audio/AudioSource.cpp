#include "game/frontend/audio/AudioSource.h"

#include "engine/platform/Mixer.h"

namespace cf {

void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    _channel = _mixer->Play(*_clip, _loop, _mute ? 0.0f : 1.0f);
}

void AudioSource::Stop() {
    if (IsPlaying()) _mixer->Stop(_channel);
    _channel = -1;
}

// The clip check keeps a finished source from claiming a channel that the mixer has since
// given to another sound.
bool AudioSource::IsPlaying() const {
    return _channel >= 0 && _clip && _mixer->ClipOn(_channel) == _clip;
}

std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>(*_mixer);
    copy->_clip = _clip;
    copy->_loop = _loop;
    copy->_mute = _mute;
    return copy;
}

}  // namespace cf
