#pragma once

#include "game/ads/ProductIDs.h"

namespace cf {

class NoAdsMenuButtonUI;
class NoadsWindowUI;
class PellHub;
class SceneObject;
struct HudDependencies;

// Builds the no-ads offer: the window (inactive) on the windows' layer, its buy button driven by
// `store`, and the main menu's sliding button (hidden) that opens it.
class NoadsWindowBuilder {
public:
    NoadsWindowBuilder() = delete;

    static NoadsWindowUI& BuildWindow(SceneObject& windowsLayer, const HudDependencies& dependencies, PellHub& store,
                                      const ProductIDs& product);
    static NoAdsMenuButtonUI& BuildMenuButton(SceneObject& menuLayer, const HudDependencies& dependencies,
                                              NoadsWindowUI& window, int showFromLevel);
};

}  // namespace cf
