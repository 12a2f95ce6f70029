/*
 * Answers queries about one frame by searching that frame's lists from front to back; key names
 * must match exactly, upper and lower case included.
 */
#include "engine/platform/InputState.h"

#include <algorithm>

namespace cf {

bool InputState::KeyPressed(std::string_view name) const {
    return std::find(KeysPressed.begin(), KeysPressed.end(), name) != KeysPressed.end();
}

bool InputState::BackPressed() const { return KeyPressed("AC Back") || KeyPressed("Escape") || KeyPressed("Backspace"); }

bool InputState::Happened(AppEvent event) const {
    return std::find(AppEvents.begin(), AppEvents.end(), event) != AppEvents.end();
}

}  // namespace cf
