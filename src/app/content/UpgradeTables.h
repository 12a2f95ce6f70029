#pragma once

#include <vector>

#include "game/economy/UpgradeStatConfig.h"
#include "game/flow/UpgradeType.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {

// The level table of each upgrade, as the upgrade bar and the gameplay customers read them.
struct UpgradeTables {
    UpgradeStatLevelsConfig PowerStart;    // Value: troops added to every player cell at start
    UpgradeStatLevelsConfig TroopsGrowth;  // Value: seconds taken off the player's growth interval
    UpgradeStatLevelsConfig PerksFreq;     // Value: shown only; no rule reads it
    std::vector<UpgradeCardLook> Cards = UpgradeCardLook::Shipped();  // the upgrade bar, in order

    const UpgradeStatLevelsConfig& Get(UpgradeType type) const {
        switch (type) {
            case UpgradeType::PowerStart: return PowerStart;
            case UpgradeType::TroopsGrowth: return TroopsGrowth;
            case UpgradeType::PerksFreq: return PerksFreq;
        }
        return PerksFreq;
    }
};

}  // namespace cf
