/*
 * Builds both wrappers on one hub; Init keeps the flag by address, so it must outlive its use
 * here.
 */
#include "game/ads/PellAds.h"

#include "game/ads/IntersitialAdDispatcher.h"

namespace cf {

PellAds::PellAds(PellHub& hub, IntersitialAdDispatcher& dispatcher)
    : _dispatcher(dispatcher), _intersitialAd(hub), _rewardedAd(hub) {}

void PellAds::Init(const IReadOnlyReactiveProperty<bool>& noadsProperty) {
    _noadsProperty = &noadsProperty;
    _dispatcher.Init(_intersitialAd);
}

}  // namespace cf
