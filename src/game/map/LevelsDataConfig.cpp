/*
 * Looks up a level's reward by clamping the index: with 5 entries, level 9 reads entry 4.
 */
#include "game/map/LevelsDataConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {

LevelData LevelsDataConfig::GetData(int level) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty table.
    if (_data.empty()) {
        Log::Error("LevelsDataConfig: the reward table is empty; the level pays nothing");
        return {};
    }
    return _data[static_cast<std::size_t>(std::clamp(level, 0, Count() - 1))];
}

}  // namespace cf
