#pragma once

#include <memory>

namespace cf {

// Which SDL subsystems to start. Events and timers always start.
struct SdlContextOptions {
    bool Video = true;            // false for headless runs: no window can be made
    bool Audio = true;            // a failure here leaves the game silent, not stopped
    bool Haptics = true;          // optional; missing support means no vibration
    bool GameControllers = true;  // optional; only used for rumble on desktops
};

// SDL and SDL_ttf started for as long as this object lives (SDL_image starts on the first
// picture read or written, see SdlImage). Create one before any other platform object and destroy it last. Several may
// overlap (tests make one per case); SDL is shut down when the last one goes.
class SdlContext {
public:
    // Null, with an error logged, when events or (if asked for) video can't start; optional
    // subsystems that fail are logged and reported by the Has* queries.
    static std::unique_ptr<SdlContext> Create(const SdlContextOptions& options = {});

    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext();

    bool HasVideo() const { return _flags.video; }
    bool HasAudio() const { return _flags.audio; }
    bool HasHaptics() const { return _flags.haptics; }
    bool HasGameControllers() const { return _flags.controllers; }
    bool HasText() const { return _flags.text; }  // SDL_ttf

    // For a process about to end with its audio device left open (Mixer::LeaveDeviceToExit):
    // the audio and SDL itself are not shut down, which would close the device and wait for it.
    void LeaveAudioToExit() { _audioLeftToExit = true; }

private:
    struct Started {
        bool events = false;
        bool video = false;
        bool audio = false;
        bool haptics = false;
        bool controllers = false;
        bool text = false;
    };

    explicit SdlContext(Started started) : _flags(started) {}
    static void Shut(const Started& started);

    Started _flags;
    bool _audioLeftToExit = false;
};

}  // namespace cf
