/*
 * Works out a cell's growth period on each request from the current rules, upgrade level and
 * factors, so a change counts from the next call.
 */
#include "game/units/GrowthSpeedCustomer.h"

#include <algorithm>

#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/map/MapCellReads.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {

GrowthSpeedCustomer::GrowthSpeedCustomer(const GameStorage& gameStorage,
                                         const UpgradeStatLevelsConfig& growthSpeedConfig)
    : _gameStorage(gameStorage), _growthSpeedConfig(growthSpeedConfig) {}

float GrowthSpeedCustomer::GetGrowthSpeed(const MapCell& cell) const {
    float interval = MapCellReads::CurrentRules(cell).GrowthInterval;
    if (MapCellReads::IsPlayerCell(cell)) {
        const int level = _gameStorage.UpgradeLevel(UpgradeType::TroopsGrowth);
        const float shortening = _growthSpeedConfig.GetData(level).Value;
        // An interval of 2 with a shortening of 0.5 and a trait factor of 0.5 gives 0.75 seconds.
        interval = std::max(MINIMUM_INTERVAL, _growthTraitFactor * (interval - shortening));
    }
    const auto factor = static_cast<float>(DVR::GROWTH_SPEED_FACTOR);
    // Bounded again, because this factor can take any cell's period below the minimum.
    return std::max(MINIMUM_INTERVAL, interval * factor);
}

void GrowthSpeedCustomer::SetGrowthTraitFactor(float factor) {
    _growthTraitFactor = factor;
    // Sent after the store, so listeners that ask for a period get the new one.
    _changed.OnNext(this);
}

}  // namespace cf
