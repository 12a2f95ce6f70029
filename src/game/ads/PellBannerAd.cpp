#include "game/ads/PellBannerAd.h"

#include "publisher/PellHub.h"

namespace cf {

PellBannerAd::PellBannerAd(PellHub& hub, const IReadOnlyReactiveProperty<bool>& noadsProperty) {
    // A loaded banner is not shown: the game's banner is the other publisher's.
    hub.BannerLoaded().Subscribe([](const Unit&) {}).AddTo(_lifetime);
    noadsProperty.Subscribe([this](bool noads) { _noads = noads; }).AddTo(_lifetime);
}

}  // namespace cf
