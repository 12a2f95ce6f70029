/*
 * Opens and closes a panel by switching its group's opacity, presses and pointer blocking
 * together, keeps the flag behind IsShowingPanel in step, and tells the ad bridge when the panel
 * is marked for it.
 */
#include "game/frontend/services/PanelBase.h"

#include "engine/ui/CanvasGroup.h"
#include "game/frontend/hud/IHudAdsBridge.h"

namespace cf {

PanelBase::PanelBase(CanvasGroup& group, IHudAdsBridge& bridge, bool originAds)
    : uiGroup(group), ads(bridge), showOriginAds(originAds) {}

void PanelBase::Show() {
    isShowing = true;
    uiGroup.SetAlpha(1.0f);
    uiGroup.SetInteractable(true);
    uiGroup.SetBlocksRaycasts(true);
    if (showOriginAds) ads.showOriginAds(false);
}

void PanelBase::Hide() {
    isShowing = false;
    uiGroup.SetAlpha(0.0f);
    uiGroup.SetInteractable(false);
    uiGroup.SetBlocksRaycasts(false);
    if (showOriginAds) ads.hideOriginAds();
}

}  // namespace cf
