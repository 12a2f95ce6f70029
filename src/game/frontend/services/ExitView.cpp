/*
 * Shows the exit panel and stops game time while it is up. OnAttach ties the buttons to Exit and
 * Cancel for the owner's lifetime; Show and Close then work as a pair on the clock and the
 * adverts, with isShowing guarding the pair and the static IsShowing telling other code.
 */
#include "game/frontend/services/ExitView.h"

#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "game/ads/ZLAdsManager.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "publisher/zl/ToolManager.h"

namespace cf {

ExitView::ExitView(const ExitViewParts& parts, Time& clocks, IHudAdsBridge& bridge, Zl::ToolManager& tools)
    : PanelBase(parts.uiGroup, bridge, false),
      exitBtn(parts.exitBtn),
      cancelBtn(parts.cancelBtn),
      closeBtn(parts.closeBtn),
      _clocks(clocks),
      _tools(tools) {
    // One panel for the game: a panel of an earlier game left nothing behind.
    IsShowing = false;
    tmpTimeScale = 1.0f;
}

void ExitView::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    exitBtn.OnClickAsObservable().Subscribe([this](const Unit&) { Exit(); }).AddTo(lifetime);
    cancelBtn.OnClickAsObservable().Subscribe([this](const Unit&) { Cancel(); }).AddTo(lifetime);
    if (closeBtn) closeBtn->OnClickAsObservable().Subscribe([this](const Unit&) { Cancel(); }).AddTo(lifetime);
    Hide();
}

void ExitView::OnDestroy() {
    if (isShowing) IsShowing = false;
}

void ExitView::Show() {
    IsShowing = true;
    // Only the first Show saves the scale. At a scale of 2, a repeated call would save the 0 set
    // here, and Close would leave the game frozen.
    if (!isShowing) {
        tmpTimeScale = _clocks.TimeScale();
        _clocks.SetTimeScale(0.0f);
    }
    PanelBase::Show();
    ZLAdsManager::showInterstitial(ZLAdsManager::exit_game);
    ads.HideCurrentZLPushItem();
    ads.showOriginAds(true);
}

void ExitView::Close() {
    if (!isShowing) return;
    IsShowing = false;
    _clocks.SetTimeScale(tmpTimeScale);
    Hide();
    ads.ShowCurrentZLPushItem();
    ads.hideOriginAds();
}

void ExitView::Exit() {
    // Close comes first, so the time scale is back before the quit is requested.
    Close();
    _tools.ApplicationExit();
}

}  // namespace cf
