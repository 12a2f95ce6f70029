#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/hud/HudArt.h"

namespace cf {

class SceneObject;
class UiButton;
class UiRect;
class UiText;

// Small helpers the interface's builders share, so each builder reads as its layout.
namespace HudWidgets {

// A new element (object with a rectangle) under `parent`.
SceneObject& Element(SceneObject& parent, const std::string& name);
// An element filling its parent.
SceneObject& Stretched(SceneObject& parent, const std::string& name);
// An element `size` big whose pivot sits `position` from `anchor` of the parent.
SceneObject& Placed(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position = glm::vec2(0.0f), glm::vec2 pivot = glm::vec2(0.5f));

// A custom-drawn image on `object`; it takes the pointer only when asked to.
UiImage& Painted(SceneObject& object, UiImage::Painter painter, bool raycastTarget = false);

// A label whose text comes from the language tables by `key`, set each time it is enabled.
UiText& LocalizedLabel(SceneObject& object, const std::string& key, float fontSize, Color color);
// A label whose text the code sets.
UiText& Label(SceneObject& object, float fontSize, Color color);

// A button on `object` whose drawing (a painted face) takes the presses and its tints, and that
// plays the click sound.
UiButton& Button(SceneObject& object, UiImage::Painter face);

// The raised look of a button face: a rim `Depth` 9 high and a small drop shadow.
HudArt::PanelLook RaisedLook(Color face, Color edge, Color shadow, float radius);
// The body of a pop-up window: a white panel with a deep rim and a wide shadow.
HudArt::PanelLook WindowLook(const HudPalette& palette);
// A button with a localized label over its face, its pivot `position` from the parent's top
// centre; the label is outlined in the face's rim colour.
UiButton& LabelledButton(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                     const HudArt::PanelLook& look, const std::string& key, float fontSize, Color text);

// A pop-up window's dimmed backdrop over all of `window` and its body, `size` big a little above
// the middle, with a ribbon at its top carrying the localized title `titleKey`. Returns the body.
SceneObject& TitledWindowBody(SceneObject& window, glm::vec2 size, const std::string& titleKey, Color ribbon,
                              Color ribbonEdge, const HudPalette& palette);

// `pattern` with every "{0}" replaced by `value`: texts such as "Close in {0}s".
std::string Format(const std::string& pattern, const std::string& value);
std::string Format(const std::string& pattern, int value);

}  // namespace HudWidgets
}  // namespace cf
