/*
 * Turns the left mouse button's state into one pointer event per call. Queued presses and releases
 * go out before any hold or move.
 */
#include "framework/input/DescktopInput.h"

#include <glm/geometric.hpp>

namespace cf {

bool DescktopInput::ProcessTouch() {
    // Queued before delivery, so new edges line up behind one still waiting from an earlier frame.
    QueueEdges();
    if (!_edges.empty()) {
        const Edge edge = _edges.front();
        _edges.pop_front();
        _phase = edge.Phase;
        _position = edge.Position;
        _delta = glm::vec3(0.0f);
        return true;
    }
    if (_state.LeftHeld) {
        // _position holds the last delivered position, so the first move after a press is measured
        // from where the button went down.
        const glm::vec3 mouse{_state.MousePosition, 0.0f};
        _delta = mouse - _position;
        _position = mouse;
        _phase = glm::length(_delta) > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        return true;
    }
    return false;
}

void DescktopInput::QueueEdges() {
    const Edge down{TouchPhase::Began, {_state.LeftDownPosition, 0.0f}};
    const Edge up{TouchPhase::Ended, {_state.LeftUpPosition, 0.0f}};
    if (_state.LeftWentDown && _state.LeftWentUp) {
        // Still held: the release ended the press before and a new one began.
        if (_state.LeftHeld) {
            _edges.push_back(up);
            _edges.push_back(down);
        } else {
            _edges.push_back(down);
            _edges.push_back(up);
        }
    } else if (_state.LeftWentDown) {
        _edges.push_back(down);
    } else if (_state.LeftWentUp) {
        _edges.push_back(up);
    }
}

// Tests the delivered position, not the live mouse; with no hit test installed the answer is
// false.
bool DescktopInput::PointerOverUI() const { return _overUI && _overUI(glm::vec2(_position)); }

}  // namespace cf
