#pragma once

namespace cf {

class MenuBarUI;
class MenuSettingsWindowUI;
class SceneObject;
struct HudDependencies;

// Builds the corner menu button and the settings window it opens, each under its own layer of
// the canvas (the window's layer lies above the rest of the heads-up display).
class MenuBuilder {
public:
    MenuBuilder() = delete;

    // The settings window, closed (its object inactive).
    static MenuSettingsWindowUI& BuildSettingsWindow(SceneObject& layer, const HudDependencies& dependencies);
    // The menu button in the top-left corner, shown.
    static MenuBarUI& BuildMenuBar(SceneObject& layer, MenuSettingsWindowUI& settingsWindow,
                                   const HudDependencies& dependencies);
};

}  // namespace cf
