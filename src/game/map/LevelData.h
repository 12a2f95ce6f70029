#pragma once

#include <cstdint>

namespace cf {

// The per-level values of the reward table.
struct LevelData {
    std::int32_t Reward = 0;  // coins for winning the level
};

}  // namespace cf
