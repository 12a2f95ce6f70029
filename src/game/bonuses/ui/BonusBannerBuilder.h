#pragma once

namespace cf {

class BonusBanner;
class BonusBannersUI;
class SceneObject;
class TweenRunner;
struct BonusBannerSettings;
struct HudDependencies;

// Builds the bonus banners: their layer, and each banner on it (a raised pill with a pointer
// under it and a label), looking as content/hud.json ("bonusBanner") says.
class BonusBannerBuilder {
public:
    BonusBannerBuilder() = delete;

    // The banners' layer on `parent` (a canvas layer filling the screen).
    static BonusBannersUI& BuildLayer(SceneObject& parent, const HudDependencies& dependencies);
    // One banner on `layer`, its bottom centre at the rectangle's pivot, without text.
    static BonusBanner& Build(SceneObject& layer, const BonusBannerSettings& settings, TweenRunner& tweens);
};

}  // namespace cf
