#include "framework/input/DescktopInput.h"

#include <glm/geometric.hpp>

namespace cf {

bool DescktopInput::ProcessTouch() {
    const glm::vec3 mouse{_state.MousePosition, 0.0f};
    if (_state.LeftWentDown) {
        _phase = TouchPhase::Began;
        _position = mouse;
        _delta = glm::vec3(0.0f);
        return true;
    }
    if (_state.LeftWentUp) {
        _phase = TouchPhase::Ended;
        _position = mouse;
        _delta = glm::vec3(0.0f);
        return true;
    }
    if (_state.LeftHeld) {
        _delta = mouse - _position;
        _position = mouse;
        _phase = glm::length(_delta) > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        return true;
    }
    return false;
}

bool DescktopInput::PointerOverUI() const { return _overUI && _overUI(glm::vec2(_position)); }

}  // namespace cf
