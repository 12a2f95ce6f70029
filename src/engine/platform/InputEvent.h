#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/InputState.h"

namespace cf {

// One thing that happened to the input devices or the window, in pixels. Real SDL events are
// turned into these, and automation scripts and bots make them directly, so both take the
// same path into the frame's InputState.
struct InputEvent {
    enum class Kind {
        MouseDown,    // left button pressed at Position
        MouseMove,    // pointer moved to Position
        MouseUp,      // left button released at Position
        TouchDown,    // finger FingerId touched at Position
        TouchMove,
        TouchUp,
        TouchCancel,  // finger FingerId taken away by the system
        Key,          // key KeyName pressed
        Quit,
        Resized,      // window is now Size pixels
        App,          // App happened
    };

    Kind Type = Kind::MouseMove;
    glm::vec2 Position{0.0f};
    std::int64_t FingerId = 0;
    std::string KeyName;
    glm::ivec2 Size{0};
    AppEvent App = AppEvent::FocusGained;

    static InputEvent Mouse(Kind type, glm::vec2 position) { return {.Type = type, .Position = position}; }
    static InputEvent Finger(Kind type, std::int64_t finger, glm::vec2 position) {
        return {.Type = type, .Position = position, .FingerId = finger};
    }
    static InputEvent KeyPress(std::string name) { return {.Type = Kind::Key, .KeyName = std::move(name)}; }
    static InputEvent Resize(glm::ivec2 size) { return {.Type = Kind::Resized, .Size = size}; }
    static InputEvent Lifecycle(AppEvent event) { return {.Type = Kind::App, .App = event}; }
    static InputEvent QuitRequest() { return {.Type = Kind::Quit}; }
};

}  // namespace cf
