#include "game/economy/OfflineEarningCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cf {

OfflineEarning OfflineEarningCalculator::CalculateReward(UtcTime lastSession, int levelReward) const {
    const auto elapsed = std::chrono::duration<float, std::ratio<3600>>(Now() - lastSession);
    const float capped = std::min(elapsed.count(), MAX_HOURS);
    // Truncated toward zero, so a clock set back by part of an hour also pays nothing. A value
    // that is not a number (no real clock gives one) counts as no time at all.
    if (!(capped >= 1.0f)) return {};
    const int hours = static_cast<int>(capped);
    const float reward = std::floor(static_cast<float>(levelReward) * REWARD_PER_HOUR * static_cast<float>(hours));
    // A reward table far beyond any level's would overflow; such an amount is paid as the most
    // coins there can be.
    constexpr float INT_LIMIT = 2147483648.0f;
    return {hours, reward >= INT_LIMIT ? std::numeric_limits<int>::max() : static_cast<int>(reward)};
}

UtcTime OfflineEarningCalculator::Now() const { return std::chrono::floor<std::chrono::seconds>(_utcNow()); }

}  // namespace cf
