#pragma once

namespace cf {

class SceneObject;
class ShopButtonUI;
class ShopWindowUI;
struct BattlePalette;
struct HudDependencies;

// Builds the skin shop's interface: the main menu's shop button at the right edge of `menuLayer`
// (hidden) and, on `windowsLayer`, the shop window (closed): its title, the back button, the
// "get it" button under the stage where the preview stands, and the panel of skin cells below.
// The cells' figures wear the player's colour and the battle's face colours.
class ShopBuilder {
public:
    ShopBuilder() = delete;

    static ShopButtonUI& BuildButton(SceneObject& menuLayer, const HudDependencies& dependencies);
    static ShopWindowUI& BuildWindow(SceneObject& windowsLayer, const HudDependencies& dependencies,
                                     const BattlePalette& battle);
};

}  // namespace cf
