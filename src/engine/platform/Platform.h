#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/platform/EventPump.h"
#include "engine/platform/FontLocator.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Mixer.h"
#include "engine/platform/PerformanceClock.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlContext.h"
#include "engine/platform/TextRenderer.h"
#include "engine/platform/Window.h"

namespace cf {

struct PlatformOptions {
    bool Headless = false;  // no video and no window at all
    WindowOptions Window;
    RendererOptions Renderer;
    // Headless only: draw into an off-screen image of this many pixels (screenshots, text
    // measuring) instead of not drawing at all.
    std::optional<glm::ivec2> OffscreenSize;
    bool Audio = true;  // false: a silent mixer that opens no device
    MixerOptions Mixer;
    bool Haptics = true;
    std::optional<FontFace> Font;  // null finds a CJK-capable system font
};

// Every platform service of one run, made in dependency order and destroyed in reverse:
// SDL, window, renderer, text, event pump, mixer, haptics, clock. Headless runs have no
// window, and no renderer or text unless OffscreenSize is given.
class Platform {
public:
    // Null, with the reason logged, when SDL, the window or its renderer can't start. Sound,
    // vibration and fonts fail softly into silence, no-ops and no text.
    static std::unique_ptr<Platform> Create(const PlatformOptions& options = {});

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    bool IsHeadless() const { return !_window; }
    SdlContext& Context() { return *_context; }
    Window* GetWindow() { return _window.get(); }
    Renderer* GetRenderer() { return _renderer.get(); }
    TextRenderer* Text() { return _text.get(); }
    EventPump& Events() { return *_events; }
    Mixer& Audio() { return *_mixer; }
    Haptics& Haptic() { return *_haptics; }
    PerformanceClock& Clock() { return _clock; }

    // The process ends right after this platform: the audio device is silenced and left open
    // for the system to close, which saves the wait for the audio thread at quit.
    void LeaveAudioToExit();

private:
    Platform() = default;
    bool StartDrawing(const PlatformOptions& options);

    std::unique_ptr<SdlContext> _context;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TextRenderer> _text;
    std::unique_ptr<EventPump> _events;
    std::unique_ptr<Mixer> _mixer;
    std::unique_ptr<Haptics> _haptics;
    PerformanceClock _clock;
};

}  // namespace cf
