#include "game/units/LevelCustomer.h"

#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"

namespace cf {

LevelCustomer::LevelCustomer(const GameStorage& gameStorage, const UpgradeStatLevelsConfig& startPowerConfig,
                             const UpgradeStatLevelsConfig& growthSpeedConfig)
    : _startPowerCustomer(gameStorage, startPowerConfig), _growthSpeedCustomer(gameStorage, growthSpeedConfig) {}

void LevelCustomer::RecalculateUnitsPower(Level& level) {
    SetPowerToDefault(level);
    _startPowerCustomer.Apply(level);
    GrowCustomer.ApplyGrowFactor(level);
}

void LevelCustomer::SetPowerToDefault(Level& level) {
    for (MapCell* cell : level.CellContainer().Cells())
        if (MutantUnit* unit = cell->CurrentUnit().Value()) unit->Power.SetValue(cell->StartPower());
}

}  // namespace cf
