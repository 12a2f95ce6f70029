/*
 * Plays sound effects and music through SDL_mixer, whose state is global to the process, and
 * carries on silently without a device. Open() settles whether this mixer holds the device, and
 * _open guards playback from then on. Load() serves both kinds of clip from a cache per path;
 * Play() picks a channel and notes the clip in _channelClips. Volume setters store their value and
 * push the result out through ApplyVolumes().
 */
#include "engine/platform/Mixer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {
namespace {

bool g_deviceTaken = false;  // SDL_mixer drives one device per process

bool OpenDevice(const MixerOptions& options) {
    if (options.Silent) return false;
    if (g_deviceTaken) {
        Log::Warning("Sound is off: another mixer already has the audio device");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        Log::Warning("Sound is off: SDL audio is not running");
        return false;
    }
    const char* device = options.Device.empty() ? nullptr : options.Device.c_str();
    // The device may settle on another rate, format or channel count than asked for; SDL_mixer
    // then mixes in what it got.
    if (Mix_OpenAudioDevice(options.Frequency, MIX_DEFAULT_FORMAT, options.OutputChannels, options.ChunkSize, device,
                            SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        Log::Warningf("Sound is off: can't open the audio device '{}': {}", device ? device : "default",
                      Mix_GetError());
        return false;
    }
    // Compressed formats are a bonus; WAV needs no decoder library.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Set only after a successful open, so a failed attempt leaves the next mixer free to try.
    g_deviceTaken = true;
    return true;
}

// Clamps, then rounds to nearest: 0.5 gives 64.5, cut to 64, and 1.0 gives 128.5, cut to 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME) + 0.5f);
}

void ReportMissing(const std::string& path, const char* what, const char* reason) {
    Log::Warningf("Can't load the {} '{}', it plays as silence: {}", what, path, reason);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(const MixerOptions& options) {
    bool open = OpenDevice(options);
    return std::unique_ptr<Mixer>(new Mixer(open, options));
}

Mixer::Mixer(bool open, const MixerOptions& options) : _open(open), _maxChannels(std::max(1, options.MaxChannels)) {
    // _maxChannels is at least 1 by now, so the clamp's bounds can't cross.
    int channels = std::clamp(options.Channels, 1, _maxChannels);
    if (_open) channels = Mix_AllocateChannels(channels);
    _channelClips.assign(static_cast<std::size_t>(channels), nullptr);
    ApplyVolumes();
}

Mixer::~Mixer() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The clips are released here because members are destroyed after this body, when SDL_mixer
    // would already be shut down. Playback has to stop first, as it reads from them.
    _sounds.clear();
    _music.clear();
    // g_deviceTaken stays true on this path, which keeps later mixers silent.
    if (_leftToExit) return;
    Mix_CloseAudio();
    Mix_Quit();
    g_deviceTaken = false;
}

void Mixer::LeaveDeviceToExit() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // With nothing playing the audio thread mixes silence from the mixer's own state, which is
    // never torn down, until the process ends.
    _leftToExit = true;
}

const SoundClip& Mixer::LoadChunk(const std::string& path) {
    // Mix_LoadWAV_RW leaks the file when it can't decode it and is asked to close it.
    return Load(_sounds, path, "sound", [](SDL_RWops* file, const std::string&) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
        return chunk;
    });
}

const MusicClip& Mixer::LoadMusic(const std::string& path) {
    // Music streams from its file while it plays, so SDL_mixer opens one of its own.
    return Load(_music, path, "music", [](SDL_RWops* file, const std::string& name) {
        SDL_RWclose(file);
        return Mix_LoadMUS(name.c_str());
    });
}

// The file is opened here so that a missing one is reported as missing, and so on a silent
// run too; decoding needs the open device.
template <class T, class Decode>
const AudioClip<T>& Mixer::Load(ClipCache<T>& cache, const std::string& path, const char* what, Decode decode) {
    auto found = cache.find(path);
    if (found != cache.end()) return *found->second;
    SdlPtr<T> data;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        if (_open) {
            data.reset(decode(file, path));
            if (!data) ReportMissing(path, what, Mix_GetError());
        } else {
            SDL_RWclose(file);
        }
    } else {
        ReportMissing(path, what, SDL_GetError());
    }
    // Failures are cached too, as empty clips, so a bad path isn't opened again. Each clip sits
    // behind a pointer, so references handed out survive the map's growth.
    auto& clip = cache[path];
    clip = std::make_unique<AudioClip<T>>(path, std::move(data));
    return *clip;
}

// Chosen here rather than by SDL_mixer so the channel's volume is set before it starts.
int Mixer::FreeChannel() {
    for (int channel = 0; channel < ChannelCount(); ++channel)
        if (!Mix_Playing(channel)) return channel;  // paused channels count as playing
    if (ChannelCount() >= _maxChannels) return -1;
    int first = ChannelCount();
    // Grows by up to 8: 16 becomes 24, and 60 becomes 64 under a limit of 64. _channelClips takes
    // the size SDL_mixer returns, so ChannelCount() keeps matching it, and the first new channel
    // is the free one.
    int grown = Mix_AllocateChannels(std::min(_maxChannels, first + 8));
    _channelClips.resize(static_cast<std::size_t>(grown), nullptr);
    return grown > first ? first : -1;
}

int Mixer::Play(const SoundClip& clip, bool loop, float volume) {
    if (!_open || clip.Empty()) return -1;
    int channel = FreeChannel();
    if (channel < 0) return -1;
    Mix_Volume(channel, ToMixVolume(volume));
    // The last argument counts repeats, so 0 plays once, whereas Mix_PlayMusic() takes 1 for once;
    // -1 loops for ever in both.
    if (Mix_PlayChannel(channel, clip.Raw(), loop ? -1 : 0) < 0) {
        Log::Warningf("Can't play the sound '{}': {}", clip.Path(), Mix_GetError());
        return -1;
    }
    // A sound started during a pause takes its channel now and is heard after ResumeAll().
    if (_paused) Mix_Pause(channel);
    _channelClips[static_cast<std::size_t>(channel)] = &clip;
    return channel;
}

// The range is checked first because SDL_mixer takes -1, which Play() returns on failure, to mean
// all channels.
bool Mixer::IsPlaying(int channel) const {
    return _open && channel >= 0 && channel < ChannelCount() && Mix_Playing(channel) != 0;
}

const SoundClip* Mixer::ClipOn(int channel) const {
    // Entries aren't cleared when a sound ends, so one counts only while its channel is playing.
    return IsPlaying(channel) ? _channelClips[static_cast<std::size_t>(channel)] : nullptr;
}

void Mixer::Stop(int channel) {
    // Without the check, Stop(-1) would halt every channel.
    if (IsPlaying(channel)) Mix_HaltChannel(channel);
}

void Mixer::StopClip(const SoundClip& clip) {
    for (int channel = 0; channel < ChannelCount(); ++channel)
        if (ClipOn(channel) == &clip) Mix_HaltChannel(channel);
}

void Mixer::PauseAll() {
    // Set on a silent mixer too, so IsPaused() answers the same with or without a device.
    _paused = true;
    if (!_open) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void Mixer::ResumeAll() {
    _paused = false;
    if (!_open) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

void Mixer::PlayMusic(const MusicClip& music, bool loop) {
    if (!_open || music.Empty()) return;
    if (Mix_PlayMusic(music.Raw(), loop ? -1 : 1) != 0) {
        Log::Warningf("Can't play the music '{}': {}", music.Path(), Mix_GetError());
        return;
    }
    if (_paused) Mix_PauseMusic();
    ApplyVolumes();
}

void Mixer::StopMusic() {
    if (_open) Mix_HaltMusic();
}

bool Mixer::IsMusicPlaying() const { return _open && Mix_PlayingMusic() != 0; }

void Mixer::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

Mixer::Parameter* Mixer::Find(std::string_view name) {
    auto it = std::find_if(_parameters.begin(), _parameters.end(), [name](const Parameter& p) { return p.Name == name; });
    return it == _parameters.end() ? nullptr : &*it;
}

bool Mixer::SetFloat(std::string_view name, float decibels) {
    Parameter* parameter = Find(name);
    if (!parameter) {
        if (_unknownParameters.emplace(name).second)
            Log::Warningf("The mixer has no parameter '{}'; known: SoundVolume, MusicVolume", name);
        return false;
    }
    parameter->Decibels = decibels;
    ApplyVolumes();
    return true;
}

std::optional<float> Mixer::GetFloat(std::string_view name) const {
    for (const auto& parameter : _parameters)
        if (parameter.Name == name) return parameter.Decibels;
    return std::nullopt;
}

int Mixer::SoundMixVolume() const { return DecibelsToMixVolume(_parameters[SOUND_VOLUME].Decibels); }

int Mixer::MusicMixVolume() const {
    // Both factors multiply before rounding: a gain of 0.5 with _musicVolume 0.5 gives 32. A
    // product above 1 is capped at 128.
    return ToMixVolume(DecibelsToGain(_parameters[MUSIC_VOLUME].Decibels) * _musicVolume);
}

void Mixer::ApplyVolumes() const {
    if (!_open) return;
    // The master volume scales each channel's own volume from Play(): 64 on both, out of 128,
    // plays at a quarter.
    Mix_MasterVolume(SoundMixVolume());
    Mix_VolumeMusic(MusicMixVolume());
}

}  // namespace cf
