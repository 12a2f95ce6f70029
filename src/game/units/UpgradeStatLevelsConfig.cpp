/*
 * Looks up an upgrade's data by level.
 */
#include "game/units/UpgradeStatLevelsConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {

const UpgradeStatLevelData& UpgradeStatLevelsConfig::GetData(int level) const {
    // Static, so the returned reference outlives the call.
    static const UpgradeStatLevelData NO_EFFECT{};
    if (_data.empty()) {
        Log::Error("UpgradeStatLevelsConfig: the upgrade's level table is empty; the upgrade has no effect");
        return NO_EFFECT;
    }
    // With five entries, level 9 gives entry 4 and level -1 gives entry 0.
    return _data[static_cast<std::size_t>(std::clamp(level, 0, Count() - 1))];
}

}  // namespace cf
