/*
 * Converts DVR tuning values to float seconds on each call; nothing is cached, so a changed value
 * takes effect at the next call.
 */
#include "game/ads/IntersitialAdIntervalsDistributor.h"

#include "game/flow/DVR.h"

namespace cf {

float IntersitialAdIntervalsDistributor::IntervalAfterIntersitial() const { return static_cast<float>(DVR::INTS_INTERVAL); }

float IntersitialAdIntervalsDistributor::IntervalAfterReward() const { return static_cast<float>(DVR::INTS_REWARDS); }

float IntersitialAdIntervalsDistributor::IntervalRequiredForIntersitial() const {
    return static_cast<float>(DVR::INTS_WINSCREEN);
}

}  // namespace cf
