/*
 * Keeps one order's state as the finger moves: StartSelection resets it, UpdateTargetCell moves
 * cells between target and attackers, and FinishSelection or Unselect ends it. Changes go through
 * reactive members, so observers run inside these calls and may even start a new selection; the
 * order of the assignments is therefore part of the behaviour. Each attacker brings an owner
 * watch, held in _disposables, that takes it out again when the cell changes hands.
 */
#include "game/control/SelectionData.h"

#include <algorithm>
#include <limits>

#include "game/map/MapCellReads.h"
#include "game/units/MutantUnit.h"

namespace cf {

CellPathes::Iterator::Iterator(const SelectionData& data, std::size_t index) : _data(&data), _index(index) {
    SkipStale();
}

// Valid only while the iterator is not at its end. The path is tested here, so reading the same
// position twice asks the validator twice.
MapCellPathData CellPathes::Iterator::operator*() const {
    MapCell* cell = _data->Attackers[_index].Get();
    return {cell, _data->IsPathValid(cell)};
}

CellPathes::Iterator& CellPathes::Iterator::operator++() {
    ++_index;
    SkipStale();
    return *this;
}

bool CellPathes::Iterator::AtEnd() const { return !_data || _index >= _data->Attackers.Count(); }

// Leaves the index on a live attacker or at the end. The count is read anew each time, so a
// collection that shrank during the walk ends it early.
void CellPathes::Iterator::SkipStale() {
    while (!AtEnd() && !_data->Attackers[_index].Get()) ++_index;
}

void SelectionData::StartSelection(MapCell* start, glm::vec3 screenPos) {
    // Replacing the group ends the watches of the previous selection before its attackers are
    // cleared. IsSelection is set last, so its observers find the start cell and finger position
    // in place.
    _disposables = std::make_unique<CompositeDisposable>();
    Target.SetValue(MapCellHandle());
    ScreenPos.SetValue(screenPos);
    Attackers.Clear();
    TryAddToAttackers(start);
    IsSelection.SetValue(true);
}

void SelectionData::UpdateTargetCell(MapCell* cell, glm::vec3 screenPos) {
    ScreenPos.SetValue(screenPos);
    MapCell* target = Target.Value().Get();
    if (cell == target) return;
    // The cell being left joins first, and the sole-attacker test below depends on that. With
    // attacker A and own target B, moving back to A makes the attackers A and B, then A is taken
    // out and becomes the target. Had B not been the player's, A would still be alone and B would
    // stay the target.
    if (target && MapCellReads::IsPlayerCell(*target)) TryAddToAttackers(target);
    if (cell && Attackers.Count() == 1 && Attackers[0].Get() == cell) return;
    if (cell) Attackers.Remove(MapCellHandle(cell));
    Target.SetValue(MapCellHandle(cell));
}

void SelectionData::FinishSelection(MapCell*) {
    // The target must resolve first: an empty target equals every stale attacker handle.
    if (Target.Value().Get() && Attackers.Contains(Target.Value())) Target.SetValue(MapCellHandle());
    AttackerPower = SumAttackersPower();
    // Taken out before the release is announced and ended after it: the watches still hold
    // while the launcher sends the stacks, and a selection started by an observer keeps its own.
    const std::unique_ptr<CompositeDisposable> watches = std::move(_disposables);
    IsSelection.SetValue(false);
}

void SelectionData::Unselect() {
    if (!IsSelection.Value()) return;
    const std::unique_ptr<CompositeDisposable> watches = std::move(_disposables);
    IsSelection.SetValue(false);
    // An observer may have started a new selection while IsSelection dropped; its attackers must
    // not be cleared.
    if (!IsSelection.Value()) Attackers.Clear();
}

void SelectionData::TryAddToAttackers(MapCell* cell) {
    if (!cell) return;
    const MapCellHandle handle(cell);
    if (Attackers.Contains(handle)) return;
    // Added before subscribing, because the replayed owner may remove it at once; subscribing
    // first would leave a foreign cell among the attackers.
    Attackers.Add(handle);
    if (!_disposables) _disposables = std::make_unique<CompositeDisposable>();
    // The owner is replayed at once, so a cell that is not the player's leaves again at once.
    _disposables->Add(MapCellReads::Owner(*cell).Subscribe([this, handle](TeamID owner) {
        if (owner != TeamID::Player) Attackers.Remove(handle);
    }));
}

bool SelectionData::IsPathValid(const MapCell* from) const {
    return !_pathValidator || _pathValidator(from, Target.Value().Get());
}

std::int32_t SelectionData::SumAttackersPower() const {
    // Summed in 64 bits and clamped at the end: two stacks of 2,000,000,000 give 2,147,483,647
    // instead of overflowing. Attackers that are gone or have no unit add nothing.
    std::int64_t sum = 0;
    for (const MapCellHandle& attacker : Attackers) {
        const MapCell* cell = attacker.Get();
        const MutantUnit* unit = cell ? MapCellReads::CurrentUnit(*cell).Value() : nullptr;
        if (unit) sum += unit->Power.Value();
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace cf
