/*
 * Gathers one frame's input and feeds it to the tracker, whose state PollEvents() returns. SDL
 * events come first, translated to InputEvent with positions in window pixels; then come either
 * the injected events or, when a source is set, the ones it supplies. Both routes meet in Apply(),
 * which updates the tracker before calling the tap. The tracker's BeginFrame() and EndFrame() must
 * enclose all of this.
 */
#include "engine/platform/EventPump.h"

#include "engine/platform/Window.h"

namespace cf {

EventPump::EventPump(Window* window) : _window(window) {
    // Gives the tracker a size before any resize event arrives. The window may be null; the
    // position helpers then have fallbacks.
    if (_window) _tracker.Apply(InputEvent::Resize(_window->PixelSize()));
}

const InputState& EventPump::PollEvents() {
    _tracker.BeginFrame();
    _tracker.SetHasTouchScreen(TouchScreenFound());
    // SDL's queue is read only if its event subsystem is up; injected and source events work
    // without it.
    if (SDL_WasInit(SDL_INIT_EVENTS)) PumpSdl();
    // Swapped out first: an event handler that injects more events queues them for the
    // next frame instead of growing the list being walked.
    _applying.swap(_injected);
    if (_source) {
        // The source fills an empty list, so events injected for this frame are dropped while a
        // source is set.
        _applying.clear();
        _source(_applying);
    }
    for (const auto& event : _applying) Apply(event);
    // Without this, the next swap would put these events back into _injected, to be replayed a
    // frame later.
    _applying.clear();
    _tracker.EndFrame();
    return _tracker.State();
}

void EventPump::PumpSdl() {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
        // Translation runs before the source test, so a size change still refreshes the window
        // even when its event is then skipped.
        if (!Translate(sdl, _scratch)) continue;
        // Under a source only closing the window still counts: it ends the run.
        if (_source && _scratch.Type != InputEvent::Kind::Quit) continue;
        Apply(_scratch);
    }
}

void EventPump::Apply(const InputEvent& event) {
    _tracker.Apply(event);
    // The tap runs second, so the tracker has already taken in the event it receives.
    if (_tap) _tap(event);
}

bool EventPump::Translate(const SDL_Event& sdl, InputEvent& out) {
    using Kind = InputEvent::Kind;
    switch (sdl.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other mouse buttons produce no event at all.
        if (sdl.button.button != SDL_BUTTON_LEFT) return false;
        out = InputEvent::Mouse(sdl.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                                FromUnits(static_cast<float>(sdl.button.x), static_cast<float>(sdl.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        out = InputEvent::Mouse(Kind::MouseMove,
                                FromUnits(static_cast<float>(sdl.motion.x), static_cast<float>(sdl.motion.y)));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (IsTouchPad(sdl.tfinger.touchId)) return false;  // a pad moves the cursor; its fingers aren't on screen
        Kind kind = sdl.type == SDL_FINGERDOWN ? Kind::TouchDown : sdl.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
        out = InputEvent::Finger(kind, static_cast<std::int64_t>(sdl.tfinger.fingerId),
                                 FromNormalized(sdl.tfinger.x, sdl.tfinger.y));
        return true;
    }
    case SDL_KEYDOWN:
        // A held key counts as one press: SDL's auto-repeat events are dropped.
        if (sdl.key.repeat) return false;
        out = InputEvent::KeyPress(SDL_GetKeyName(sdl.key.keysym.sym));
        return true;
    case SDL_QUIT: out = InputEvent::QuitRequest(); return true;
    case SDL_WINDOWEVENT: return TranslateWindow(sdl.window, out);
    case SDL_APP_WILLENTERBACKGROUND: out = InputEvent::Lifecycle(AppEvent::WillEnterBackground); return true;
    case SDL_APP_DIDENTERBACKGROUND: out = InputEvent::Lifecycle(AppEvent::DidEnterBackground); return true;
    case SDL_APP_WILLENTERFOREGROUND: out = InputEvent::Lifecycle(AppEvent::WillEnterForeground); return true;
    case SDL_APP_DIDENTERFOREGROUND: out = InputEvent::Lifecycle(AppEvent::DidEnterForeground); return true;
    case SDL_APP_LOWMEMORY: out = InputEvent::Lifecycle(AppEvent::LowMemory); return true;
    case SDL_APP_TERMINATING: out = InputEvent::Lifecycle(AppEvent::Terminating); return true;
    default: return false;
    }
}

bool EventPump::TranslateWindow(const SDL_WindowEvent& sdl, InputEvent& out) {
    switch (sdl.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!_window) return false;
        // Refreshed before PixelSize() is read, so the event carries the new size.
        _window->RefreshSize();
        out = InputEvent::Resize(_window->PixelSize());
        return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out = InputEvent::Lifecycle(AppEvent::FocusGained); return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: out = InputEvent::Lifecycle(AppEvent::FocusLost); return true;
    default: return false;
    }
}

glm::vec2 EventPump::FromUnits(float x, float y) const {
    // SDL reports the mouse in window units, which differ from pixels on high-density displays. At
    // 2 pixels per unit, (100, 50) becomes (200, 100); with no window the scale is 1.
    glm::vec2 scale = _window ? _window->PixelsPerUnit() : glm::vec2(1.0f);
    return glm::vec2(x, y) * scale;
}

// SDL gives finger positions as fractions of the window.
glm::vec2 EventPump::FromNormalized(float x, float y) const {
    // With no window, the last size the tracker was given stands in. On 800 by 600, a finger at
    // (0.5, 0.25) lands on (400, 150).
    glm::vec2 size = _window ? glm::vec2(_window->PixelSize()) : glm::vec2(_tracker.State().WindowSize);
    return glm::vec2(x, y) * size;
}

// Only screens count: touch pads move a cursor, and SDL's mouse-as-touch device is no screen.
bool EventPump::DetectTouchScreen() const {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    int devices = SDL_GetNumTouchDevices();
    for (int i = 0; i < devices; ++i) {
        SDL_TouchID id = SDL_GetTouchDevice(i);
        // One direct device is enough, so the search stops at the first.
        if (id != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

bool EventPump::IsTouchPad(SDL_TouchID id) {
    SDL_TouchDeviceType type = SDL_GetTouchDeviceType(id);
    // A device of unknown type is not taken for a pad: its fingers still become touch events,
    // though DetectTouchScreen() doesn't count it as a screen.
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace cf
