#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cf {

// a + b held to the 32-bit range. Counters that keep growing over a player's life (coins, the
// level index, a win streak) and the numbers made from them stop at the largest value rather
// than wrap to a negative one.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + std::clamp<std::int64_t>(b, INT32_MIN, INT32_MAX);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace cf
