/*
 * Keeps the cells' highlight flags in step with the selection. Every change it listens to
 * recomputes both flags for all cells of the current level from the selection's present state, so
 * the handlers depend on no order among themselves.
 */
#include "game/control/CellsSelectorPresenter.h"

#include "engine/reactive/Operators.h"
#include "game/control/CellsSelector.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

CellsSelectorPresenter::CellsSelectorPresenter(const CellsSelector& cellSelector, const LevelBulder& levelBuilder)
    : _cellSelector(cellSelector), _levelBuilder(levelBuilder) {
    const SelectionData& data = _cellSelector.Data;
    data.Attackers.ObserveAdd().Subscribe([this](const auto&) { Redraw(); }).AddTo(_lifetime);
    data.Attackers.ObserveRemove().Subscribe([this](const auto&) { Redraw(); }).AddTo(_lifetime);
    // Properties replay their value on subscription; only changes count here.
    Skip(data.Target, 1).Subscribe([this](const MapCellHandle&) { Redraw(); }).AddTo(_lifetime);
    // Only the fall to false passes, so the start of a selection clears nothing.
    Where(Skip(data.IsSelection, 1), [](bool isSelection) { return !isSelection; })
        .Subscribe([this](bool) { Clear(); })
        .AddTo(_lifetime);
}

void CellsSelectorPresenter::Clear() const { Show(nullptr); }

void CellsSelectorPresenter::Redraw() const { Show(&_cellSelector.Data); }

void CellsSelectorPresenter::Show(const SelectionData* data) const {
    const Level* level = _levelBuilder.CurrentLevel();
    // Between levels there are no cells to mark.
    if (!level) return;
    const MapCell* target = data ? data->Target.Value().Get() : nullptr;
    // Each flag goes straight to its final value: a ring that stays on is not restarted.
    for (MapCell* cell : level->CellContainer().Cells()) {
        // For null data the target is null too, so no cell matches and both flags go false.
        const bool isTarget = cell == target;
        const bool isAttacker = data && data->Attackers.Contains(MapCellHandle(cell));
        // A cell that is only an attacker gets Selected alone; the target gets both, whether or
        // not it is among the attackers.
        cell->Selected.SetValue(isTarget || isAttacker);
        cell->Targeted.SetValue(isTarget);
    }
}

}  // namespace cf
