#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"

namespace cf {

class SceneObject;
class UiButton;
struct HudPalette;

// The pieces the advert and purchase windows share, so each builder reads as its layout: a
// dimmed backdrop that takes the pointer, a panel with a ribbon title, a coloured text button.
namespace AdWindowParts {

// The window's object (inactive) on `layer`, with its backdrop; returns the window object.
SceneObject& Window(SceneObject& layer, const std::string& name, const HudPalette& palette);
// The body of `window`: a panel of `size` with the title of `titleKey` on a ribbon; returns it.
SceneObject& Body(SceneObject& window, glm::vec2 size, const std::string& titleKey, const HudPalette& palette);
// A text of `key` on `body`, `y` below its top.
void Message(SceneObject& body, const std::string& key, float y, const HudPalette& palette);
// A button of `face` and `edge` colours with the text of `key`, `position` from the body's top.
UiButton& TextButton(SceneObject& body, const std::string& name, glm::vec2 size, glm::vec2 position, Color face,
                     Color edge, const std::string& key, const HudPalette& palette);

}  // namespace AdWindowParts
}  // namespace cf
