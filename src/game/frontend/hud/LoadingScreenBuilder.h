#pragma once

#include <functional>

#include "game/frontend/hud/HudSettings.h"

namespace cf {

class GameLoaderUI;
class IHudAdsBridge;
class PellHub;
class SceneObject;
class TweenRunner;

// What the loading screen is built from; every reference must outlive the screen.
struct LoadingScreenDependencies {
    TweenRunner& Tweens;
    const LoaderSettings& Settings;
    const HudPalette& Palette;
    PellHub& Hub;
    IHudAdsBridge& Ads;
    std::function<void()> NextScene;  // loads the game; empty when nothing follows
};

// Builds the loading screen over the whole canvas: a sky, the game's logo (its cell creatures
// and its name), the loading bar and its label. The screen starts loading at once.
class LoadingScreenBuilder {
public:
    LoadingScreenBuilder() = delete;

    static GameLoaderUI& Build(SceneObject& canvasObject, const LoadingScreenDependencies& dependencies);
};

}  // namespace cf
