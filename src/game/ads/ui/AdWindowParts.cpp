/*
 * Assembles the advert and purchase windows from HUD widgets, taking colours from the palette
 * passed in. Window makes the root object, Body puts the titled panel on it, and Message and
 * TextButton add content to that panel, so a builder calls them in this order, handing each result
 * on. Texts are given as keys to LocalizedLabel, not as finished wording.
 */
#include "game/ads/ui/AdWindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudPalette.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf::AdWindowParts {

namespace {

using namespace HudWidgets;

// Shared by the title ribbon and the text buttons, so changing its depth or shadow alters both.
HudArt::PanelLook ButtonLook(Color face, Color edge, Color shadow, float radius) {
    return {.Face = face, .Edge = edge, .Shadow = shadow, .Radius = radius, .Depth = 9.0f, .ShadowSpread = 8.0f,
            .ShadowDrop = 5.0f};
}

}  // namespace

SceneObject& Window(SceneObject& layer, const std::string& name, const HudPalette& p) {
    SceneObject& window = Stretched(layer, name);
    window.AddComponent<CanvasGroup>();
    // The backdrop takes the pointer, so nothing under the window is pressed.
    Stretched(window, "Backdrop").AddComponent<UiImage>().SetColor(p.Backdrop);
    // A new window stays hidden until its owner activates it, so a builder can fill it without
    // half-built content being seen.
    window.SetActive(false);
    return window;
}

SceneObject& Body(SceneObject& window, glm::vec2 size, const std::string& titleKey, const HudPalette& p) {
    SceneObject& body = Placed(window, "Main", {0.5f, 0.5f}, size, {0.0f, 10.0f});
    Painted(body, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 44.0f,
                                 .Depth = 12.0f, .ShadowSpread = 22.0f, .ShadowDrop = 12.0f,
                                 .Sheen = Colors::Transparent}),
            true);
    SceneObject& ribbon = Placed(body, "Header", {0.5f, 1.0f}, {440.0f, 100.0f}, {0.0f, 12.0f});
    Painted(ribbon, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 30.0f)));
    SceneObject& title = Stretched(ribbon, "Title");
    // The last value equals the Depth of 9 set in ButtonLook but is written out here, so the two
    // must be changed together.
    UiRect::On(title).StretchToParent({20.0f, 20.0f, 0.0f, 9.0f});
    LocalizedLabel(title, titleKey, 46.0f, p.TextLight).SetOutline(4.0f, p.AccentDark);
    return body;
}

void Message(SceneObject& body, const std::string& key, float y, const HudPalette& p) {
    SceneObject& message = Placed(body, "Message", {0.5f, 1.0f}, {480.0f, 120.0f}, {0.0f, y});
    LocalizedLabel(message, key, 32.0f, p.Ink).SetWrap(true);
}

UiButton& TextButton(SceneObject& body, const std::string& name, glm::vec2 size, glm::vec2 position, Color face,
                     Color edge, const std::string& key, const HudPalette& p) {
    SceneObject& object = Placed(body, name, {0.5f, 1.0f}, size, position);
    // Kept in a variable because the label below takes its inset from look.Depth and its outline
    // colour from look.Edge, and so follows any change to the look.
    const HudArt::PanelLook look = ButtonLook(face, edge, p.Shadow, 40.0f);
    UiButton& button = Button(object, HudArt::Panel(look));
    SceneObject& label = Stretched(object, "Label");
    UiRect::On(label).StretchToParent({18.0f, 18.0f, 0.0f, look.Depth});
    LocalizedLabel(label, key, 42.0f, p.TextLight).SetOutline(4.0f, look.Edge);
    return button;
}

}  // namespace cf::AdWindowParts
