#pragma once

#include "framework/input/IDeviceInput.h"
#include "framework/input/UiHitTest.h"

namespace cf {

// The touch variant: the first finger drives the pointer, further fingers are ignored.
class MobileInput : public IDeviceInput {
public:
    // `state` is the frame's input (kept by reference, read each frame); `overUI` may be empty.
    MobileInput(const InputState& state, const UiHitTest& overUI) : _state(state), _overUI(overUI) {}

    bool ProcessTouch() override;
    bool PointerOverUI() const override;
    TouchPhase Phase() const override { return touch.Phase; }
    glm::vec3 Position() const override { return {touch.Position, 0.0f}; }
    glm::vec3 Delta() const override { return {touch.Delta, 0.0f}; }

private:
    Touch touch;
    const InputState& _state;
    const UiHitTest& _overUI;
};

}  // namespace cf
