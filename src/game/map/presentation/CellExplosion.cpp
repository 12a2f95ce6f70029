/*
 * Listens to a cell's owner and plays a capture effect in the new team's colour.
 */
#include "game/map/presentation/CellExplosion.h"

#include "engine/reactive/Operators.h"
#include "game/map/MapCellReads.h"
#include "game/map/presentation/BattleEffects.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf {

void CellExplosion::Setup(MapCell& cell, const CellsColorsScheme& colorScheme) {
    MapCell* target = &cell;
    const CellsColorsScheme* scheme = &colorScheme;
    // The first value is the starting owner, so it is dropped.
    Skip(MapCellReads::Owner(cell), 1)
        .Subscribe([this, target, scheme](const TeamID& team) {
            // Place and size are read at the capture, not at Setup.
            _effects.PlayCapture(MapCellReads::Position(*target), MapCellReads::HitRadius(*target),
                                 scheme->GetData(team).MaxPowerColor);
        })
        .AddTo(OwnerLifetime());
}

}  // namespace cf
