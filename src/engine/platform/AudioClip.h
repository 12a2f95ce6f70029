#pragma once

#include <string>

#include "engine/platform/SdlHandles.h"

namespace cf {

// Decoded audio loaded from `Path()`, owned by the Mixer that loaded it and valid as long as
// that Mixer. An empty clip (the file was missing or unreadable, or the mixer is silent)
// plays as silence.
template <class T>
class AudioClip {
public:
    AudioClip(std::string path, SdlPtr<T> data) : _path(std::move(path)), _data(std::move(data)) {}

    const std::string& Path() const { return _path; }
    bool Empty() const { return !_data; }
    T* Raw() const { return _data.get(); }

private:
    std::string _path;
    SdlPtr<T> _data;
};

using SoundClip = AudioClip<Mix_Chunk>;  // a sound effect, decoded whole
using MusicClip = AudioClip<Mix_Music>;  // a music track, streamed while it plays

}  // namespace cf
