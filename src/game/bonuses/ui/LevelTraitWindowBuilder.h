#pragma once

namespace cf {

class LevelTraitWindowUI;
class SceneObject;
struct HudDependencies;

// Builds the bonus window on `layer` (a canvas layer filling the screen): the trait panel in
// the middle with its icon and name banner, and the round button with its countdown rim where
// content/hud.json ("bonusWindow") places it. The window starts hidden.
class LevelTraitWindowBuilder {
public:
    LevelTraitWindowBuilder() = delete;

    static LevelTraitWindowUI& Build(SceneObject& layer, const HudDependencies& dependencies);
};

}  // namespace cf
