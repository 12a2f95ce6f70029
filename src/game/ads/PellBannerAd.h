#pragma once

#include "engine/core/Lifetime.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace cf {

class PellHub;

// The banner of the PellHub publisher. The banner this game shows comes from ZLAdsManager; this
// wrapper only follows the hub's banner-loaded event and the stored no-ads flag, and its Load,
// Show and Hide do nothing. PellAds does not make one.
//
// Lifetime: its two subscriptions end with it; the hub and the flag must outlive it.
class PellBannerAd {
public:
    PellBannerAd(PellHub& hub, const IReadOnlyReactiveProperty<bool>& noadsProperty);
    PellBannerAd(const PellBannerAd&) = delete;
    PellBannerAd& operator=(const PellBannerAd&) = delete;

    void Load() {}
    void Show() {}
    void Hide() {}

    bool isShow() const { return _isShow; }
    // The stored no-ads flag as last seen.
    bool NoAds() const { return _noads; }

private:
    bool _noads = false;
    bool _isShow = false;
    Lifetime _lifetime;
};

}  // namespace cf
