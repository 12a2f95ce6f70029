/*
 * Creates a stretched element with a painted hand in it and adds the TutorialUI that works on the
 * hand's rectangle, the cell selector and the main camera.
 */
#include "game/frontend/hud/TutorialBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/control/TutorialUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

TutorialUI& TutorialBuilder::Build(SceneObject& layer, const HudDependencies& d, CellsSelector& selector,
                                   const Camera& mainCamera) {
    using namespace HudWidgets;
    const HudPalette& p = d.Settings.Palette;
    SceneObject& tutor = Stretched(layer, "Tutor");
    // The fingertip's point is passed along with the position, so the hand is placed by its
    // fingertip and not by its middle.
    SceneObject& hand = Placed(tutor, "Pointer", {0.5f, 0.5f}, {HudArt::HAND_WIDTH, HudArt::HAND_HEIGHT}, {0.0f, 0.0f},
                               {HudArt::HAND_FINGERTIP_X, HudArt::HAND_FINGERTIP_Y});
    Painted(hand, HudArt::Hand(p.Panel, p.TextOutline, p.Accent));
    // Only the hand is switched off; the element carrying the TutorialUI stays active.
    hand.SetActive(false);
    return tutor.AddComponent<TutorialUI>(
        TutorialUIParts{UiRect::On(hand), selector, mainCamera, d.Services.Tweens, d.Services.Timers});
}

}  // namespace cf
