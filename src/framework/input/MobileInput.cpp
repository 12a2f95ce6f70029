/*
 * Copies the frame's first touch for the other queries; with no finger, the old copy stays.
 */
#include "framework/input/MobileInput.h"

namespace cf {

bool MobileInput::ProcessTouch() {
    const Touch* first = _state.FirstTouch();
    if (!first) return false;
    touch = *first;
    return true;
}

bool MobileInput::PointerOverUI() const { return _overUI && _overUI(touch.Position); }

}  // namespace cf
