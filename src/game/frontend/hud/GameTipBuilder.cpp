/*
 * Puts the toast together on its layer: the object is placed first, the label is made for it, and
 * the GameTip component comes last because it takes that label by reference.
 */
#include "game/frontend/hud/GameTipBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/GameTip.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

GameTip& GameTipBuilder::Build(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& object = HudWidgets::Placed(layer, "GameTip", {0.5f, 0.3f}, {660.0f, 80.0f});
    UiText& text = HudWidgets::Label(object, 40.0f, p.TextLight);
    text.SetOutline(5.0f, p.Ink);
    text.SetRaycastTarget(false);
    return object.AddComponent<GameTip>(text, d.Services.Timers);
}

}  // namespace cf
