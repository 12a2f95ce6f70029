#pragma once

namespace cf {

class AdOverlayUI;
class IAdProvider;
class SceneObject;
struct HudDependencies;

// Builds the advert overlay over the whole screen (inactive until an advert is presented): a
// dimmed backdrop that takes every press, the advert card in the middle, the countdown in the
// top-right corner and the close button that replaces it.
class AdOverlayBuilder {
public:
    AdOverlayBuilder() = delete;

    static AdOverlayUI& Build(SceneObject& layer, IAdProvider& provider, const HudDependencies& dependencies);
};

}  // namespace cf
