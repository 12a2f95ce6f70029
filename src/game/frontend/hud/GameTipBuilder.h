#pragma once

namespace cf {

class GameTip;
class SceneObject;
struct HudDependencies;

// Builds the toast: one line of light text with a dark outline, readable over the map and over
// any window, in the lower part of the screen. It takes no presses.
class GameTipBuilder {
public:
    GameTipBuilder() = delete;

    static GameTip& Build(SceneObject& layer, const HudDependencies& dependencies);
};

}  // namespace cf
