/*
 * Looks up the restart factor by scanning the table in its stored order.
 */
#include "game/units/RestartGrowFactorConfig.h"

#include "engine/core/Log.h"

namespace cf {

float RestartGrowFactorConfig::GetFactor(int count) const {
    if (_data.empty()) {
        Log::Error("RestartGrowFactorConfig: the restart table is empty; the factor is 1");
        return 1.0f;
    }
    // With Counts 1 and 3, a count of 2 takes the second entry.
    for (const GrowFactorData& entry : _data)
        if (entry.Count >= count) return entry.Factor;
    return _data.back().Factor;
}

}  // namespace cf
