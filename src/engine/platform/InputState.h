#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace cf {

// The phase of one finger in one frame; the values match the engine touch phases the game's
// input code was designed around.
enum class TouchPhase {
    Began = 0,       // went down this frame
    Moved = 1,       // down, and moved this frame
    Stationary = 2,  // down, and did not move this frame
    Ended = 3,       // lifted; reported for one frame, then the touch is gone
    Canceled = 4,    // taken away by the system (app left the foreground); reported once
};

struct Touch {
    std::int64_t FingerId = 0;
    glm::vec2 Position{0.0f};  // window pixels
    glm::vec2 Delta{0.0f};     // pixels moved this frame; zero in the Began frame
    TouchPhase Phase = TouchPhase::Began;
};

// Things the app is told about its window and its life, in the order they happened.
enum class AppEvent {
    FocusGained,
    FocusLost,
    WillEnterBackground,  // the app is being paused (phone: home button, call)
    DidEnterBackground,
    WillEnterForeground,
    DidEnterForeground,  // the app is running again
    LowMemory,
    Terminating,
};

// What the pointer devices, keys and the window did during one frame; filled by one
// EventPump::PollEvents() per frame and valid until the next.
struct InputState {
    std::uint64_t Frame = 0;  // PollEvents() calls so far

    glm::vec2 MousePosition{0.0f};  // window pixels
    glm::vec2 MouseDelta{0.0f};     // pixels moved this frame
    bool LeftWentDown = false;      // the left button was pressed during this frame
    bool LeftWentUp = false;        // ...released during this frame; both can be set at once
    bool LeftHeld = false;          // the left button is down at the end of the frame
    // With both set, LeftHeld tells the order: held, the release came first (the end of one
    // press, the start of the next); not held, the press came first (a quick click).
    glm::vec2 LeftDownPosition{0.0f};  // where it was pressed, when LeftWentDown
    glm::vec2 LeftUpPosition{0.0f};    // where it was released, when LeftWentUp

    // Fingers on the screen in the order they touched it; the first is the oldest. A finger
    // that went down and up within one frame is reported Began, then Ended in the next frame.
    std::vector<Touch> Touches;
    bool HasTouchScreen = false;

    std::vector<std::string> KeysPressed;  // SDL key names: "Escape", "Space", "Return", "AC Back"
    std::vector<AppEvent> AppEvents;
    bool QuitRequested = false;  // stays set once asked for
    bool WindowResized = false;  // this frame; WindowSize is then the new size
    glm::ivec2 WindowSize{0};    // pixels

    bool KeyPressed(std::string_view name) const;
    // The back gesture of a phone, or its desktop stand-ins: "AC Back", "Escape", "Backspace".
    bool BackPressed() const;
    bool Happened(AppEvent event) const;
    // The first finger, or null with no finger down.
    const Touch* FirstTouch() const { return Touches.empty() ? nullptr : &Touches.front(); }
};

}  // namespace cf
