/*
 * Drives the mixer's one music stream for a scene object, with a started flag that keeps mute
 * changes away from the mixer until this source has played.
 */
#include "game/frontend/audio/MusicSource.h"

#include "engine/platform/Mixer.h"

namespace cf {

void MusicSource::SetMute(bool mute) {
    _mute = mute;
    if (_started) _mixer->SetMusicVolume(_mute ? 0.0f : 1.0f);
}

void MusicSource::Play() {
    Stop();
    if (!_clip) return;
    _started = true;
    // Set before the track starts, so a muted source is silent from its first moment.
    _mixer->SetMusicVolume(_mute ? 0.0f : 1.0f);
    _mixer->PlayMusic(*_clip, _loop);
}

void MusicSource::Stop() {
    if (IsPlaying()) _mixer->StopMusic();
    _started = false;
}

bool MusicSource::IsPlaying() const { return _started && _mixer->IsMusicPlaying(); }

std::unique_ptr<Component> MusicSource::Clone() const {
    auto copy = std::make_unique<MusicSource>(*_mixer);
    copy->_clip = _clip;
    copy->_loop = _loop;
    copy->_mute = _mute;
    return copy;
}

}  // namespace cf
