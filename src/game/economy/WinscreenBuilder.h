#pragma once

namespace cf {

class CoinsSpreaderUI;
class SceneObject;
class WinscreenUI;
struct EconomyDependencies;

// Builds the win screen on `layer`, closed: from back to front the dimming, the god rays, the
// title ribbon, the progress map, the multiplier bar and the plain collect button.
class WinscreenBuilder {
public:
    WinscreenBuilder() = delete;

    static WinscreenUI& Build(SceneObject& layer, CoinsSpreaderUI& coins, const EconomyDependencies& d);
};

}  // namespace cf
