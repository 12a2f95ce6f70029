/*
 * Forwards menu calls to two attached pieces, checking for null at each call, so attaching and
 * detaching may happen at any time between calls.
 */
#include "game/ads/ui/ZLAdsBridge.h"

#include "game/ads/OriginAdsRect.h"
#include "game/ads/ZLAdsManager.h"

namespace cf {

void ZLAdsBridge::Attach(ZLPushItem* pushItem, OriginAdsRect* originAds) {
    _pushItem = pushItem;
    _originAds = originAds;
}

void ZLAdsBridge::showOriginAds(bool) {
    if (_originAds) _originAds->ShowAds();
}

void ZLAdsBridge::hideOriginAds() {
    if (_originAds) _originAds->HideAds();
}

void ZLAdsBridge::showZlPushItem() {
    if (_pushItem) _pushItem->Show();
}

void ZLAdsBridge::hideZlPushItem() {
    if (_pushItem) _pushItem->Close();
}

// Goes to a static function, so it works without Attach.
void ZLAdsBridge::OnLoading() { ZLAdsManager::OnLoading(); }

}  // namespace cf
