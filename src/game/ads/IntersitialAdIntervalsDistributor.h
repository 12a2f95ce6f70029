#pragma once

namespace cf {

// The interstitial countdown's lengths, in seconds, read from the remote tuning each time they
// are asked for.
class IntersitialAdIntervalsDistributor {
public:
    // At a level's start and after each mid-level interstitial (INTS_INTERVAL).
    float IntervalAfterIntersitial() const;
    // After a rewarded video (INTS_REWARDS).
    float IntervalAfterReward() const;
    // The least time since the last advert for a level-end interstitial (INTS_WINSCREEN).
    float IntervalRequiredForIntersitial() const;
};

}  // namespace cf
