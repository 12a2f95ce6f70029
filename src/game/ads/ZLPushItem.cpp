/*
 * Keeps one small native advert in step with the pop-ups that cover it, through a slot shared by
 * the push items. Show registers an item there; each covering pop-up then calls
 * HideCurrentZLPushItem on opening and ShowCurrentZLPushItem on closing.
 */
#include "game/ads/ZLPushItem.h"

#include "engine/core/Log.h"
#include "game/ads/AdScreenRect.h"
#include "publisher/zl/AdManager.h"

namespace cf {

ZLPushItem::ZLPushItem(Zl::AdManager& ads, ZLPushItemSlot& slot, UiRect& content)
    : _ads(ads), _slot(slot), _content(content) {}

void ZLPushItem::Show() {
    if (_isShowing) return;
    _isShowing = true;
    _slot.currentZLPushItem = this;
    Open();
}

void ZLPushItem::Close() {
    _isShowing = false;
    // Another item may have registered since, and its registration must survive.
    if (_slot.currentZLPushItem == this) _slot.currentZLPushItem = nullptr;
    _ads.CloseAd(AD_NAME);
}

void ZLPushItem::Hide() {
    _isShowing = false;
    _ads.CloseAd(AD_NAME);
}

void ZLPushItem::CheckShow() {
    if (!_isShowing) Open();
}

void ZLPushItem::Open() {
    Log::Info("open mini_video");
    _ads.OpenYsAdWhenReady(AdScreenRect(_content), AD_NAME);
}

void ZLPushItem::HideCurrentZLPushItem(ZLPushItemSlot& slot) {
    if (!slot.currentZLPushItem) return;
    ++slot.popWindowsNum;
    slot.currentZLPushItem->Hide();
}

void ZLPushItem::ShowCurrentZLPushItem(ZLPushItemSlot& slot) {
    if (!slot.currentZLPushItem) return;
    --slot.popWindowsNum;
    // With two nested pop-ups the count falls from 2 to 1, then 0, and only the second close
    // reopens the advert.
    if (slot.popWindowsNum <= 0) slot.currentZLPushItem->CheckShow();
}

void ZLPushItem::OnDestroy() {
    if (_slot.currentZLPushItem == this) _slot.currentZLPushItem = nullptr;
}

}  // namespace cf
