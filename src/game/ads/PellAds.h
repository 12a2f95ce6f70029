#pragma once

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "game/ads/PellBannerAd.h"
#include "game/ads/PellIntersitialAd.h"
#include "game/ads/PellRewardedAd.h"

namespace cf {

class BonusExecutor;
class IntersitialAdDispatcher;
class PellHub;

// The game's own advert pieces on the PellHub publisher: the interstitial and rewarded wrappers
// (made with the container), the mid-level interstitial pacing, and the bonus executor that the
// level-loading state hands each new level's bonuses to. Of the wrappers only the interstitial
// is used, by the pacing. The banner wrapper is not made here; BannerAd() stays null.
//
// Lifetime: one for the game scene, made by the composition root. The hub, the dispatcher and
// the bonus executor must outlive it; the bonus executor may be given later (SetBonusExecutor),
// and BonusExecutor() is null until then.
class PellAds {
public:
    PellAds(PellHub& hub, IntersitialAdDispatcher& dispatcher);
    PellAds(const PellAds&) = delete;
    PellAds& operator=(const PellAds&) = delete;

    // Once, by the start-up state, with the stored no-ads flag: sets up the interstitial pacing
    // with the interstitial wrapper.
    void Init(const IReadOnlyReactiveProperty<bool>& noadsProperty);

    IntersitialAdDispatcher& IntersitialDispatcher() const { return _dispatcher; }
    cf::BonusExecutor* BonusExecutor() const { return _bonusExecutor; }
    void SetBonusExecutor(cf::BonusExecutor& executor) { _bonusExecutor = &executor; }
    PellIntersitialAd& IntersitialAd() { return _intersitialAd; }
    PellRewardedAd& RewardedAd() { return _rewardedAd; }
    PellBannerAd* BannerAd() const { return nullptr; }
    // The flag given to Init, or null before it.
    const IReadOnlyReactiveProperty<bool>* NoAdsProperty() const { return _noadsProperty; }

private:
    IntersitialAdDispatcher& _dispatcher;
    cf::BonusExecutor* _bonusExecutor = nullptr;
    PellIntersitialAd _intersitialAd;
    PellRewardedAd _rewardedAd;
    const IReadOnlyReactiveProperty<bool>* _noadsProperty = nullptr;
};

}  // namespace cf
