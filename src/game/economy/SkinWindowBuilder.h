#pragma once

namespace cf {

class SceneObject;
class SkinWindowUI;
struct BattlePalette;
struct HudDependencies;

// Builds the reward skin window over the whole screen, inactive until shown: a dimmed backdrop
// that takes every press, god rays behind the skin's figure, the title ribbon, the skin's name,
// the reward button with its video mark and the "no thanks" link. The figure wears the player's
// team colour and the battle's face colours.
class SkinWindowBuilder {
public:
    SkinWindowBuilder() = delete;

    static SkinWindowUI& Build(SceneObject& layer, const HudDependencies& dependencies, const BattlePalette& battle);
};

}  // namespace cf
