#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/frontend/audio/AudioClipPath.h"
#include "game/frontend/audio/AudioSourcePool.h"

namespace cf {

class Mixer;
class MusicSource;
class PrefsStore;
class Time;

// What the audio manager works with; all of it outlives the component.
struct AudioMrgSetup {
    Mixer& mixer;                        // plays everything; "SoundVolume" and "MusicVolume" follow the switches
    PrefsStore& prefs;                   // keeps the three switches
    const Time& time;                    // the frame counter the source pool recycles by
    std::filesystem::path soundsFolder;  // holds "<name>.ogg" for every AudioClipPath name
    std::function<void()> vibrate;       // shakes the phone once (the publisher's ShockPhone); may be empty
};

// The game's sound effects and background music, addressed by AudioClipPath names, and the
// sound, music and vibration switches kept in the preferences store. Effects play on pooled
// child sources, the music on a child "bgm". A sound that is missing or can't be decoded is
// reported once by the mixer and plays as silence.
//
// The switches are shared by the whole run; the last manager attached is `instance()`, which
// is null once it is destroyed. The framework's Audio switch writes "SoundVolume" on the same
// mixer: whichever writes last wins, and every PlaySound writes it again.
class AudioMrg : public Component {
public:
    static constexpr const char* isSoundActive_ = "isSoundActive";
    static constexpr const char* isMusicActive_ = "isMusicActive";
    static constexpr const char* isVibrateActive_ = "isVibrateActive";
    static constexpr const char* SOUND_VOLUME = "SoundVolume";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr float SOUND_ON_DECIBELS = 20.0f;  // above 0 dB: full volume
    static constexpr float MUSIC_ON_DECIBELS = 15.0f;
    static constexpr float OFF_DECIBELS = -80.0f;

    explicit AudioMrg(AudioMrgSetup setup);

    static AudioMrg* instance() { return _instance.Get(); }
    static bool isSoundActive() { return _isSoundActive; }
    static bool isMusicActive() { return _isMusicActive; }
    static bool isVibrateActive() { return _isVibrateActive; }

    void PlaySound(std::string_view path, bool loop);
    void PlayMusic(std::string_view path, bool loop);
    // Stops every playing source in the scene that has this sound (the music too, for its name).
    void StopSound(std::string_view path);
    // About the oldest source handed out with this sound; false when there is none.
    bool IsPlaying(std::string_view path) const;
    bool IsMute(std::string_view path) const;
    void PlayButtonClick() { PlaySound(AudioClipPath::click_btn, false); }
    void OnPlayMoneyFX() { PlaySound(AudioClipPath::click_btn, false); }

    void UpdateSoundState();
    void UpdateMusicState();

    // Invert or set a switch, store it (1 or 0) and apply it. Without a manager the switch
    // still changes for this run but can't be stored.
    static void ToggleSound();
    static void ToggleMusic();
    static void ToggleVibrate(bool vibrateOn);

    // One short vibration, when vibration is on.
    void PhoneShock();

    AudioSourcePool& Pool() { return *audioSourcePool; }
    MusicSource* Music() const { return music.Get(); }

    void OnAttach() override;
    void OnEnable() override;
    // The manager is made by the composition root and is not copied with templates.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    static bool ReadSwitch(const PrefsStore& prefs, const char* key);
    static void StoreSwitch(const char* key, bool value);
    std::string FileOf(std::string_view name) const;
    void Start();

    static inline Handle<AudioMrg> _instance;
    static inline bool _isSoundActive = true;
    static inline bool _isMusicActive = true;
    static inline bool _isVibrateActive = true;

    AudioMrgSetup _setup;
    std::unique_ptr<AudioSourcePool> audioSourcePool;
    Handle<MusicSource> music;
    bool _started = false;
};

}  // namespace cf
