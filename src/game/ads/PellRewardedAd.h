#pragma once

#include <functional>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

class PellHub;

// The rewarded video of the PellHub publisher. No game code shows it: rewarded videos go through
// ZLAdsManager. Show grants the reward at once without a video, as this wrapper always did.
//
// Lifetime: made with PellAds; the hub must outlive it.
class PellRewardedAd {
public:
    explicit PellRewardedAd(PellHub& hub) : _hub(hub) {}
    PellRewardedAd(const PellRewardedAd&) = delete;
    PellRewardedAd& operator=(const PellRewardedAd&) = delete;

    // Whether the hub has a rewarded video to show now.
    bool IsAvailable() const;
    // Runs `rewardCallback` at once (when given), then emits OnEarned. No video is shown and
    // `closeCallback` is kept but never run.
    void Show(std::function<void()> rewardCallback, std::function<void()> closeCallback);

    Observable<Unit> OnEarned() const { return _onEarned.AsObservable(); }

private:
    PellHub& _hub;
    std::function<void()> _rewardCallback;
    std::function<void()> _closeCallback;
    Subject<Unit> _onEarned;
};

}  // namespace cf
