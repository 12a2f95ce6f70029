#pragma once

#include <chrono>
#include <functional>

#include "framework/storage/UniversalSortableTime.h"
#include "game/economy/OfflineEarning.h"

namespace cf {

// Turns the time the game was closed into coins: a share of the current level's reward per
// whole hour away, for a limited number of hours. Holds only the clock it reads "now" from.
class OfflineEarningCalculator {
public:
    static constexpr float REWARD_PER_HOUR = 0.15f;  // of the level reward
    static constexpr float MAX_HOURS = 12.0f;        // hours paid at most

    // The current UTC time; the device clock unless a test gives another.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit OfflineEarningCalculator(Clock utcNow = [] { return std::chrono::system_clock::now(); })
        : _utcNow(std::move(utcNow)) {}

    // Hours away since `lastSession`, capped and truncated to whole hours, and
    // floor(levelReward x 0.15 x hours) in 32-bit floats. Nothing (0, 0) when less than an hour
    // has passed, also when the clock was set back.
    OfflineEarning CalculateReward(UtcTime lastSession, int levelReward) const;

    // The current UTC time to the second, as LastSession keeps it.
    UtcTime Now() const;

private:
    Clock _utcNow;
};

}  // namespace cf
