/*
 * Scales the power of the stacks on player cells in place, so a second call multiplies the already
 * scaled powers again.
 */
#include "game/units/GrowthFactorCustomer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"

namespace cf {

void GrowthFactorCustomer::ApplyGrowFactor(Level& level) const {
    for (MapCell* cell : level.CellContainer().Cells()) {
        if (!MapCellReads::IsPlayerCell(*cell)) continue;
        MutantUnit* unit = MapCellReads::CurrentUnit(*cell).Value();
        if (!unit) continue;
        // Rounds down: a factor of 1.5 turns a power of 5 into 7.
        const float grown = std::floor(PlayerUnitsGrowFactor * static_cast<float>(unit->Power.Value()));
        // A factor from a broken table must not push the power out of its range.
        const float limit = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
        // Half the integer range still fits after rounding to float; an infinite or NaN product
        // gives 0.
        unit->Power.SetValue(static_cast<std::int32_t>(std::isfinite(grown) ? std::clamp(grown, -limit, limit) : 0.0f));
    }
}

}  // namespace cf
