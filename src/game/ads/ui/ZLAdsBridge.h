#pragma once

#include "game/ads/ZLPushItem.h"
#include "game/frontend/hud/IHudAdsBridge.h"

namespace cf {

class OriginAdsRect;

// The publisher's ad bridge as the menus and windows call it: the native advert frame
// (OriginAdsRect), the video item of the start screen (ZLPushItem) with the count of pop-ups
// covering it, and the loading report. Calls before Attach, or with a piece not given, do
// nothing for that piece.
//
// Lifetime: one per game, owned by the composition root; the pieces attached must outlive it or
// be detached (Attach with null) first.
class ZLAdsBridge final : public IHudAdsBridge {
public:
    void Attach(ZLPushItem* pushItem, OriginAdsRect* originAds);

    ZLPushItemSlot& PushItemSlot() { return _slot; }
    ZLPushItem* zLPushItem() const { return _pushItem; }
    OriginAdsRect* originAds() const { return _originAds; }

    void HideCurrentZLPushItem() override { ZLPushItem::HideCurrentZLPushItem(_slot); }
    void ShowCurrentZLPushItem() override { ZLPushItem::ShowCurrentZLPushItem(_slot); }
    // `forceToShow` is not used: the frame always asks for its advert.
    void showOriginAds(bool forceToShow) override;
    void hideOriginAds() override;
    void showZlPushItem() override;
    void hideZlPushItem() override;
    void OnLoading() override;

private:
    ZLPushItemSlot _slot;
    ZLPushItem* _pushItem = nullptr;
    OriginAdsRect* _originAds = nullptr;
};

}  // namespace cf
