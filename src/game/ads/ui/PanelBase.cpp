/*
 * Shows and hides a panel through its canvas group alone, leaving the object active.
 */
#include "game/ads/ui/PanelBase.h"

#include "engine/ui/CanvasGroup.h"
#include "game/frontend/hud/IHudAdsBridge.h"

namespace cf {

// The group is not touched here, so until the first Show or Hide it keeps its authored look while
// `isShowing` is false.
PanelBase::PanelBase(CanvasGroup& uiGroup, IHudAdsBridge& ads, bool showOriginAds)
    : _uiGroup(uiGroup), _ads(ads), _showOriginAds(showOriginAds) {}

void PanelBase::Show() {
    _isShowing = true;
    _uiGroup.SetAlpha(1.0f);
    _uiGroup.SetInteractable(true);
    _uiGroup.SetBlocksRaycasts(true);
    if (_showOriginAds) _ads.showOriginAds(false);
}

void PanelBase::Hide() {
    _isShowing = false;
    _uiGroup.SetAlpha(0.0f);
    _uiGroup.SetInteractable(false);
    _uiGroup.SetBlocksRaycasts(false);
    if (_showOriginAds) _ads.hideOriginAds();
}

}  // namespace cf
