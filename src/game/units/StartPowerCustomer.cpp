/*
 * Turns the saved upgrade level into extra troops for the stacks on player cells; the effects are
 * played by a separate call that changes no power.
 */
#include "game/units/StartPowerCustomer.h"

#include <cmath>

#include "game/flow/GameStorage.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TroopCount.h"
#include "game/units/MutantUnit.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {

StartPowerCustomer::StartPowerCustomer(const GameStorage& gameStorage, const UpgradeStatLevelsConfig& startPowerConfig)
    : _gameStorage(gameStorage), _startPowerConfig(startPowerConfig) {}

int StartPowerCustomer::Bonus() const {
    const float value = _startPowerConfig.GetData(_gameStorage.UpgradeLevel(UpgradeType::PowerStart)).Value;
    // A table value of 2.9 adds 2 troops.
    return static_cast<int>(std::trunc(value));
}

// Adds to the present power, so every call adds the bonus again; LevelCustomer resets the powers
// beforehand.
void StartPowerCustomer::Apply(Level& level) const {
    const int bonus = Bonus();
    for (MapCell* cell : level.CellContainer().Cells()) {
        if (!cell->IsPlayerCell()) continue;
        if (MutantUnit* unit = cell->CurrentUnit().Value()) unit->Power.SetValue(AddTroops(unit->Power.Value(), bonus));
    }
}

void StartPowerCustomer::PlayUpgradeVFX(Level& level) const {
    for (MapCell* cell : level.CellContainer().Cells()) {
        if (!cell->IsPlayerCell()) continue;
        // Plays even on a player cell where no stack stands; only the punch needs one.
        cell->PlayBonusVFX();
        if (MutantUnit* unit = cell->CurrentUnit().Value()) unit->Merged();
    }
}

}  // namespace cf
