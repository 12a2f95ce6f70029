#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/Decibels.h"
#include "engine/platform/AudioClip.h"

namespace cf {

struct MixerOptions {
    int Frequency = 44100;  // samples per second
    int OutputChannels = 2;  // stereo
    int ChunkSize = 1024;    // samples per device buffer
    int Channels = 16;       // sound effects that can play at once; grows on demand...
    int MaxChannels = 64;    // ...up to this many
    std::string Device;      // output device name; empty for the system default
    bool Silent = false;     // open no device at all (headless runs)
};

// The sound output: a pool of channels for sound effects, one music track, and named volume
// parameters in decibels, "SoundVolume" (all sound effects) and "MusicVolume" (the music).
// When no device can be opened it goes on silent: everything can be called, nothing is heard.
// One mixer can have the device at a time; a second one opened meanwhile is silent. Loaded
// clips live as long as the mixer; destroy it before the SdlContext.
class Mixer {
public:
    // Never null; a failure to open the device is logged once and gives a silent mixer.
    static std::unique_ptr<Mixer> Open(const MixerOptions& options = {});

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool IsSilent() const { return !_open; }

    // For a process about to end: stops every sound, and the
    // destructor then leaves the device open for the system to take with the process. Closing
    // it waits for the audio thread to finish its buffer, tens of milliseconds at quit. After
    // this no mixer in the process can have the device.
    void LeaveDeviceToExit();

    // Loaded once per path and kept. A file that is missing or can't be decoded is reported
    // once, naming the path, and gives an empty clip.
    const SoundClip& LoadChunk(const std::string& path);
    const MusicClip& LoadMusic(const std::string& path);

    // Starts the clip on a free channel at `volume` (0..1, under "SoundVolume") and returns
    // the channel, or -1 when nothing plays (empty clip, silent mixer, every channel busy).
    int Play(const SoundClip& clip, bool loop, float volume = 1.0f);
    int PlayOneShot(const SoundClip& clip, float volume = 1.0f) { return Play(clip, false, volume); }
    bool IsPlaying(int channel) const;
    // The clip playing on `channel`, or null.
    const SoundClip* ClipOn(int channel) const;
    void Stop(int channel);
    void StopClip(const SoundClip& clip);  // every channel playing it
    int ChannelCount() const { return static_cast<int>(_channelClips.size()); }

    // Everything, music included, stops where it is until resumed.
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const { return _paused; }

    // Music: one track at a time; a new one replaces the old.
    void PlayMusic(const MusicClip& music, bool loop = true);
    void StopMusic();
    bool IsMusicPlaying() const;
    // The track's own volume, 0..1, under "MusicVolume".
    void SetMusicVolume(float volume);

    // Exposed parameters. False, with one warning per unknown name, when there is none.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    // The SDL_mixer volumes (0..128) the parameters currently give sound effects and music.
    int SoundMixVolume() const;
    int MusicMixVolume() const;

private:
    struct Parameter {
        std::string_view Name;
        float Decibels = 0.0f;
    };
    enum ParameterIndex { SOUND_VOLUME, MUSIC_VOLUME, PARAMETER_COUNT };

    template <class T>
    using ClipCache = std::unordered_map<std::string, std::unique_ptr<AudioClip<T>>>;

    Mixer(bool open, const MixerOptions& options);
    template <class T, class Decode>
    const AudioClip<T>& Load(ClipCache<T>& cache, const std::string& path, const char* what, Decode decode);
    int FreeChannel();
    void ApplyVolumes() const;
    Parameter* Find(std::string_view name);

    bool _leftToExit = false;
    bool _open;
    bool _paused = false;
    int _maxChannels;
    float _musicVolume = 1.0f;
    std::array<Parameter, PARAMETER_COUNT> _parameters{{{"SoundVolume"}, {"MusicVolume"}}};
    std::vector<const SoundClip*> _channelClips;  // what each channel was last started with
    ClipCache<Mix_Chunk> _sounds;
    ClipCache<Mix_Music> _music;
    std::set<std::string, std::less<>> _unknownParameters;  // already warned about
};

}  // namespace cf
