/*
 * Fits a centred square into the frame once, then opens and closes the named advert over that
 * square's screen area. Later changes of the frame's size are not followed unless Init is called
 * again.
 */
#include "game/ads/OriginAdsRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"
#include "game/ads/AdScreenRect.h"
#include "publisher/zl/AdManager.h"

namespace cf {

OriginAdsRect::OriginAdsRect(Zl::AdManager& ads, UiRect& realTrans) : _ads(ads), _realTrans(realTrans) {}

void OriginAdsRect::Init() {
    const glm::vec2 size = UiRect::On(Owner()).Size();
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const float side = std::nearbyint(std::min(size.x, size.y));
    // With both anchors at one point, the size delta is the size itself: a 300.6 by 400 frame
    // gives 301 by 301.
    _realTrans.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _realTrans.SetSizeDelta({side, side});
    _initialised = true;
}

void OriginAdsRect::ShowAds() {
    if (!_initialised) Init();
    _ads.OpenYsAd(AdScreenRect(_realTrans), AD_NAME);
}

void OriginAdsRect::HideAds() { _ads.CloseAd(AD_NAME); }

}  // namespace cf
