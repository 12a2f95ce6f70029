/*
 * Rebuilds the troop counts of a level's stacks from their cells' start powers, then layers the
 * upgrade and the grow factor on top.
 */
#include "game/units/LevelCustomer.h"

#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"

namespace cf {

LevelCustomer::LevelCustomer(const GameStorage& gameStorage, const UpgradeStatLevelsConfig& startPowerConfig,
                             const UpgradeStatLevelsConfig& growthSpeedConfig)
    : _startPowerCustomer(gameStorage, startPowerConfig), _growthSpeedCustomer(gameStorage, growthSpeedConfig) {}

// The reset comes first because the upgrade adds to whatever power it finds; without it, a second
// call would add the bonus twice.
void LevelCustomer::RecalculateUnitsPower(Level& level) {
    SetPowerToDefault(level);
    _startPowerCustomer.Apply(level);
    GrowCustomer.ApplyGrowFactor(level);
}

void LevelCustomer::SetPowerToDefault(Level& level) {
    for (MapCell* cell : level.CellContainer().Cells())
        if (MutantUnit* unit = MapCellReads::CurrentUnit(*cell).Value())
            unit->Power.SetValue(MapCellReads::StartPower(*cell));
}

}  // namespace cf
