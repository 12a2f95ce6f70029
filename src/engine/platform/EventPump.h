#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputTracker.h"

namespace cf {

class Window;

// Reads SDL's event queue once per frame into an InputState, and takes injected events from
// automation scripts and bots through the same tracker. Works without a window (headless)
// and without SDL's event subsystem (injected events only). Must not outlive the window.
class EventPump {
public:
    // `window` converts mouse and touch coordinates to pixels and is told of resizes; null
    // when there is none.
    explicit EventPump(Window* window = nullptr);

    // Starts a frame: SDL's pending events, then the injected ones in the order they came.
    const InputState& PollEvents();
    const InputState& State() const { return _tracker.State(); }

    // Queued for the next PollEvents().
    void Inject(InputEvent event) { _injected.push_back(std::move(event)); }
    void InjectPress(glm::vec2 position) { Inject(InputEvent::Mouse(InputEvent::Kind::MouseDown, position)); }
    void InjectMove(glm::vec2 position) { Inject(InputEvent::Mouse(InputEvent::Kind::MouseMove, position)); }
    void InjectRelease(glm::vec2 position) { Inject(InputEvent::Mouse(InputEvent::Kind::MouseUp, position)); }
    void InjectKey(std::string name) { Inject(InputEvent::KeyPress(std::move(name))); }

    // Hears every event the frame applies, outside and injected alike, in the order applied:
    // what a recording of the run keeps. Empty: none.
    using Tap = std::function<void(const InputEvent&)>;
    void SetTap(Tap tap) { _tap = std::move(tap); }
    // Replaces the outside world: each poll applies only what the source adds to the list (a
    // replay's events of the frame). SDL's queue is still emptied, so the window stays alive,
    // but only its quit request is kept; injected events are dropped. Empty: the normal run.
    using Source = std::function<void(std::vector<InputEvent>& frameEvents)>;
    void SetSource(Source source) { _source = std::move(source); }

    // Makes HasTouchScreen report this instead of the devices found, e.g. a bot playing as a
    // phone on a desktop; nullopt goes back to the real answer.
    void OverrideTouchScreen(std::optional<bool> hasTouchScreen) { _touchScreenOverride = hasTouchScreen; }
    // What the next poll will report as HasTouchScreen.
    bool TouchScreenFound() const { return _touchScreenOverride.value_or(DetectTouchScreen()); }

private:
    void PumpSdl();
    void Apply(const InputEvent& event);
    bool Translate(const SDL_Event& sdl, InputEvent& out);
    bool TranslateWindow(const SDL_WindowEvent& sdl, InputEvent& out);
    glm::vec2 FromUnits(float x, float y) const;
    glm::vec2 FromNormalized(float x, float y) const;
    bool DetectTouchScreen() const;
    static bool IsTouchPad(SDL_TouchID id);

    Window* _window;
    InputTracker _tracker;
    std::vector<InputEvent> _injected;
    std::vector<InputEvent> _applying;  // the injected batch being applied; keeps its capacity
    InputEvent _scratch;                // reused for translated SDL events
    std::optional<bool> _touchScreenOverride;
    Tap _tap;
    Source _source;
};

}  // namespace cf
