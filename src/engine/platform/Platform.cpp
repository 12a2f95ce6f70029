/*
 * Builds the services in dependency order and gives up with null when SDL or drawing can't start,
 * leaving the members made so far to clean up after themselves. The mixer and haptics objects
 * exist even when unwanted, so callers need no null checks for them.
 */
#include "engine/platform/Platform.h"

namespace cf {

std::unique_ptr<Platform> Platform::Create(const PlatformOptions& options) {
    std::unique_ptr<Platform> platform(new Platform());
    SdlContextOptions sdl;
    sdl.Video = !options.Headless;
    sdl.Audio = options.Audio;
    sdl.Haptics = options.Haptics;
    sdl.GameControllers = options.Haptics && !options.Headless;
    platform->_context = SdlContext::Create(sdl);
    if (!platform->_context || !platform->StartDrawing(options)) return nullptr;

    platform->_events = std::make_unique<EventPump>(platform->_window.get());
    MixerOptions mixer = options.Mixer;
    // Either setting silences the mixer: with Audio off, Mixer.Silent = false has no effect.
    mixer.Silent = mixer.Silent || !options.Audio;
    platform->_mixer = Mixer::Open(mixer);
    platform->_haptics = options.Haptics ? Haptics::OpenDefault() : std::make_unique<Haptics>(nullptr);
    return platform;
}

void Platform::LeaveAudioToExit() {
    _mixer->LeaveDeviceToExit();
    _context->LeaveAudioToExit();
}

bool Platform::StartDrawing(const PlatformOptions& options) {
    if (!options.Headless) {
        _window = Window::Create(options.Window);
        if (!_window) return false;
        _renderer = Renderer::ForWindow(*_window, options.Renderer);
    } else if (options.OffscreenSize) {
        _renderer = Renderer::Offscreen(*options.OffscreenSize);
    } else {
        // Headless with no off-screen size counts as success, with the renderer and text left
        // null.
        return true;
    }
    if (!_renderer) return false;
    _text = TextRenderer::Create(*_renderer, options.Font);
    return true;
}

}  // namespace cf
