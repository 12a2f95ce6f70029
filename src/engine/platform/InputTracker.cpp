/*
 * Folds input events into one InputState that persists from frame to frame. BeginFrame() resets
 * what lasts a single frame, Apply() routes each event to its handler, and EndFrame() works out
 * the mouse delta and publishes the touches. Fingers are tracked in _touches, so the public
 * Touches list is stale until EndFrame() has copied them.
 */
#include "engine/platform/InputTracker.h"

#include <algorithm>

namespace cf {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void InputTracker::BeginFrame() {
    ++_state.Frame;
    _state.LeftWentDown = false;
    _state.LeftWentUp = false;
    _state.KeysPressed.clear();
    _state.AppEvents.clear();
    _state.WindowResized = false;
    _mouseAtFrameStart = _state.MousePosition;

    // Touches reported as over last frame go first; a deferred end promoted before this would be
    // erased unseen.
    std::erase_if(_touches, [](const TrackedTouch& t) { return IsOver(t.Current.Phase); });
    for (auto& touch : _touches) {
        touch.Current.Delta = glm::vec2(0.0f);
        // A tap within frame 5 shows as Began there, becomes Ended here in frame 6 and is erased
        // in frame 7.
        touch.Current.Phase = touch.PendingEnd.value_or(TouchPhase::Stationary);
        touch.PendingEnd.reset();
    }
}

void InputTracker::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.Type) {
    case Kind::MouseDown: Press(event); break;
    case Kind::MouseMove: _state.MousePosition = event.Position; break;
    case Kind::MouseUp: Release(event); break;
    case Kind::TouchDown: TouchDown(event); break;
    case Kind::TouchMove: TouchMove(event); break;
    case Kind::TouchUp: TouchEnd(event.FingerId, event.Position, TouchPhase::Ended); break;
    case Kind::TouchCancel:
        if (auto* touch = FindActive(event.FingerId))
            TouchEnd(event.FingerId, touch->Current.Position, TouchPhase::Canceled);
        break;
    case Kind::Key: _state.KeysPressed.push_back(event.KeyName); break;
    case Kind::Quit: _state.QuitRequested = true; break;
    case Kind::Resized:
        _state.WindowResized = true;
        _state.WindowSize = event.Size;
        break;
    case Kind::App: OnApp(event.App); break;
    }
}

void InputTracker::EndFrame() {
    // Net movement: 10 pixels right and 10 back within one frame give zero.
    _state.MouseDelta = _state.MousePosition - _mouseAtFrameStart;
    _state.Touches.clear();
    for (const auto& touch : _touches) _state.Touches.push_back(touch.Current);
}

// A finger whose end is reported or pending no longer matches, so an id reused in the same frame
// starts a second touch. The pointer holds only until _touches next changes size.
InputTracker::TrackedTouch* InputTracker::FindActive(std::int64_t finger) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [finger](const TrackedTouch& t) {
        return t.Current.FingerId == finger && !IsOver(t.Current.Phase) && !t.PendingEnd;
    });
    return it == _touches.end() ? nullptr : &*it;
}

void InputTracker::Press(const InputEvent& event) {
    _state.MousePosition = event.Position;
    _state.LeftDownPosition = event.Position;
    _state.LeftWentDown = true;
    _state.LeftHeld = true;
}

// A release without a press (the press happened outside the window) is dropped, so nobody
// sees an end without a start.
void InputTracker::Release(const InputEvent& event) {
    _state.MousePosition = event.Position;
    if (!_state.LeftHeld) return;
    _state.LeftHeld = false;
    _state.LeftWentUp = true;
    _state.LeftUpPosition = event.Position;
}

void InputTracker::TouchDown(const InputEvent& event) {
    // A repeated down for an active finger counts as a move, which keeps one active touch per id.
    if (FindActive(event.FingerId)) {
        TouchMove(event);
        return;
    }
    _touches.push_back({Touch{event.FingerId, event.Position, glm::vec2(0.0f), TouchPhase::Began}, std::nullopt});
}

void InputTracker::TouchMove(const InputEvent& event) {
    TrackedTouch* touch = FindActive(event.FingerId);
    if (!touch) return;
    Touch& current = touch->Current;
    // A Began touch keeps its phase and zero delta while its position follows. Later moves add up:
    // +3 then -3 leaves Moved with a zero delta.
    if (current.Phase != TouchPhase::Began) {
        current.Delta += event.Position - current.Position;
        if (event.Position != current.Position) current.Phase = TouchPhase::Moved;
    }
    current.Position = event.Position;
}

void InputTracker::TouchEnd(std::int64_t finger, glm::vec2 position, TouchPhase phase) {
    TrackedTouch* touch = FindActive(finger);
    if (!touch) return;
    Touch& current = touch->Current;
    if (current.Phase == TouchPhase::Began) {
        touch->PendingEnd = phase;
    } else {
        current.Delta += position - current.Position;
        current.Phase = phase;
    }
    // Updated even when the end is deferred, so the next frame reports the lift position with a
    // zero delta.
    current.Position = position;
}

// The system takes the fingers away when the app loses the screen; without this a finger
// lifted while we were away would stay down for ever.
void InputTracker::CancelAllTouches() {
    // TouchEnd() changes a touch in place and never resizes _touches, so this loop's reference
    // stays valid.
    for (auto& touch : _touches)
        if (!IsOver(touch.Current.Phase) && !touch.PendingEnd)
            TouchEnd(touch.Current.FingerId, touch.Current.Position, TouchPhase::Canceled);
}

void InputTracker::OnApp(AppEvent event) {
    _state.AppEvents.push_back(event);
    if (event == AppEvent::FocusLost || event == AppEvent::WillEnterBackground) CancelAllTouches();
}

}  // namespace cf
