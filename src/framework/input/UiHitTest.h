#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace cf {

// Asks the user interface whether a window point lies over one of its elements that takes
// pointer input. Empty until a user interface is installed: then nothing is over it.
using UiHitTest = std::function<bool(glm::vec2 position)>;

}  // namespace cf
