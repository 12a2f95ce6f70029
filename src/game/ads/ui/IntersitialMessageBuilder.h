#pragma once

namespace cf {

class IntersitialMessageUI;
class Scheduler;
class SceneObject;
struct HudPalette;

// Builds the mid-level interstitial's message window on `layer`: a panel that says an advert
// comes and the cells grow meanwhile, with a growing cell drawn in the game's style and the
// continue button. Inactive until shown; the scheduler must outlive it.
class IntersitialMessageBuilder {
public:
    IntersitialMessageBuilder() = delete;

    static IntersitialMessageUI& Build(SceneObject& layer, const HudPalette& palette, Scheduler& scheduler);
};

}  // namespace cf
