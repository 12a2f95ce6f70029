#pragma once

#include "framework/input/IDeviceInput.h"
#include "framework/input/UiHitTest.h"

namespace cf {

// The mouse variant: the left button is the finger.
class DescktopInput : public IDeviceInput {
public:
    DescktopInput(const InputState& state, const UiHitTest& overUI) : _state(state), _overUI(overUI) {}

    bool ProcessTouch() override;
    bool PointerOverUI() const override;
    TouchPhase Phase() const override { return _phase; }
    glm::vec3 Position() const override { return _position; }
    glm::vec3 Delta() const override { return _delta; }

private:
    TouchPhase _phase = TouchPhase::Began;
    glm::vec3 _position{0.0f};
    glm::vec3 _delta{0.0f};
    const InputState& _state;
    const UiHitTest& _overUI;
};

}  // namespace cf
