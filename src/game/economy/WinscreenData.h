#pragma once

#include <cstdint>

namespace cf {

// What the win screen is opened with. A plain value.
struct WinscreenData {
    std::int32_t CurrentLevelIndex = 0;  // the stored index of the level just won (0-based)
    bool IsComplete = true;
    std::int32_t Reward = 0;            // the level's coin reward
    std::int32_t AdRewardMultiply = 3;  // filled in by the result state; the screen's multiplier comes from its pointer
};

}  // namespace cf
