/*
 * Forwards both calls straight to the hub; Show does not check availability first.
 */
#include "game/ads/PellIntersitialAd.h"

#include "publisher/PellHub.h"

namespace cf {

bool PellIntersitialAd::IsAvailable() const { return _hub.IsInterstitialAvailable(); }

void PellIntersitialAd::Show() { _hub.ShowInsterstitial(); }

}  // namespace cf
