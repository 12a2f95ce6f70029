#pragma once

namespace cf {

// What the time away pays: whole hours counted and the coins for them. A plain value.
struct OfflineEarning {
    int Hours = 0;
    int Reward = 0;

    friend bool operator==(const OfflineEarning&, const OfflineEarning&) = default;
};

}  // namespace cf
