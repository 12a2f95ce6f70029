#pragma once

#include <deque>

#include "framework/input/IDeviceInput.h"
#include "framework/input/UiHitTest.h"

namespace cf {

// The mouse variant: the left button is the finger. A press and a release that fall in one
// frame (a quick click, a tap on a touch pad; or the end of one press and the start of the
// next) are both delivered, in the order they happened, the second in the next frame, as the
// touch screen does with a finger that goes down and up within one frame.
class DescktopInput : public IDeviceInput {
public:
    DescktopInput(const InputState& state, const UiHitTest& overUI) : _state(state), _overUI(overUI) {}

    bool ProcessTouch() override;
    bool PointerOverUI() const override;
    TouchPhase Phase() const override { return _phase; }
    glm::vec3 Position() const override { return _position; }
    glm::vec3 Delta() const override { return _delta; }

private:
    struct Edge {
        TouchPhase Phase;    // Began or Ended
        glm::vec3 Position;  // where the button went down or up
    };

    void QueueEdges();

    TouchPhase _phase = TouchPhase::Began;
    glm::vec3 _position{0.0f};
    glm::vec3 _delta{0.0f};
    std::deque<Edge> _edges;  // presses and releases not yet delivered, oldest first
    const InputState& _state;
    const UiHitTest& _overUI;
};

}  // namespace cf
