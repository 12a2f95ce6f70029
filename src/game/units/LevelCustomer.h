#pragma once

#include "game/units/GrowthFactorCustomer.h"
#include "game/units/GrowthSpeedCustomer.h"
#include "game/units/StartPowerCustomer.h"

namespace cf {

class GameStorage;
class Level;
class UpgradeStatLevelsConfig;

// The game's adjustments of troops per level: start powers with the player's upgrade and grow
// factor, and the growth speed. One for the game; the storage and the tables must outlive it.
class LevelCustomer {
public:
    LevelCustomer(const GameStorage& gameStorage, const UpgradeStatLevelsConfig& startPowerConfig,
                  const UpgradeStatLevelsConfig& growthSpeedConfig);

    cf::GrowthSpeedCustomer& GrowthSpeedCustomer() { return _growthSpeedCustomer; }
    cf::GrowthFactorCustomer GrowCustomer;

    // Every stack of `level` to its cell's start power, then the start-power upgrade, then the
    // grow factor on the player's stacks.
    void RecalculateUnitsPower(Level& level);
    void PlayUnitsVFX(Level& level) { _startPowerCustomer.PlayUpgradeVFX(level); }
    void SetGrowFactor(float factor) { GrowCustomer.PlayerUnitsGrowFactor = factor; }
    void LevelStarted() { GrowCustomer.PlayerUnitsGrowFactor = 1.0f; }

private:
    void SetPowerToDefault(Level& level);

    StartPowerCustomer _startPowerCustomer;
    cf::GrowthSpeedCustomer _growthSpeedCustomer;
};

}  // namespace cf
