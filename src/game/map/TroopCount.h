#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cf {

// The largest troop count a level or a balance table may author (a start stack, a growth cap,
// a growth step, a start-power upgrade): far beyond any playable level, and far enough below
// the 32-bit end that no authored sum can reach it.
inline constexpr std::int32_t MAX_AUTHORED_TROOPS = 100000;

// Two troop counts added; the sum stops at the type's ends instead of wrapping, so a merge of
// huge stacks never turns negative.
inline std::int32_t AddTroops(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace cf
