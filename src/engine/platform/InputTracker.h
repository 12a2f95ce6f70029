#pragma once

#include <optional>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputState.h"

namespace cf {

// Turns a frame's input events into that frame's InputState. Knows nothing of SDL, so the
// frame rules (phases, one-frame flags, taps shorter than a frame) hold the same for real
// devices and for injected events. Call BeginFrame(), Apply() each event, then EndFrame().
class InputTracker {
public:
    void BeginFrame();
    void Apply(const InputEvent& event);
    void EndFrame();

    const InputState& State() const { return _state; }
    void SetHasTouchScreen(bool hasTouchScreen) { _state.HasTouchScreen = hasTouchScreen; }

private:
    struct TrackedTouch {
        Touch Current;
        // An end that came in the touch's Began frame; reported in the next frame so that
        // the press is seen at all.
        std::optional<TouchPhase> PendingEnd;
    };

    TrackedTouch* FindActive(std::int64_t finger);
    void Press(const InputEvent& event);
    void Release(const InputEvent& event);
    void TouchDown(const InputEvent& event);
    void TouchMove(const InputEvent& event);
    void TouchEnd(std::int64_t finger, glm::vec2 position, TouchPhase phase);
    void CancelAllTouches();
    void OnApp(AppEvent event);

    InputState _state;
    std::vector<TrackedTouch> _touches;
    glm::vec2 _mouseAtFrameStart{0.0f};
};

}  // namespace cf
