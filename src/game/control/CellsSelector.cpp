/*
 * Translates touches into calls on the selection: a press on a player cell starts it, holding
 * moves its target, and the release sets the target once more and finishes it. Each step casts the
 * pointer's position to a cell. Taps are judged apart from the selection, by real time and the
 * cell first touched.
 */
#include "game/control/CellsSelector.h"

#include "engine/reactive/Operators.h"
#include "game/control/CellsAttacker.h"
#include "game/map/MapCellReads.h"

namespace cf {

CellsSelector::CellsSelector(const LevelBulder& levelBuilder, const Time& time)
    : _raycaster(levelBuilder), _pathRaycaster(levelBuilder), _time(time) {}

void CellsSelector::StartControll() {
    Data.SetValidatePathFunc([this](const MapCell* from, const MapCell* to) { return ValidatePath(from, to); });
    // Drops earlier subscriptions too, so a repeated start does not handle each touch twice.
    FinishControll();
    _inputDisposables = std::make_unique<CompositeDisposable>();
    _inputDisposables->Add(
        Where(InputObserver::OnTouchStartAsObservable(), [](InputObserver::Data input) { return !input->PointerOverUI(); })
            .Subscribe([this](InputObserver::Data input) { TouchStarted(*input); }));
    _inputDisposables->Add(
        InputObserver::OnTouchedAsObservable().Subscribe([this](InputObserver::Data input) { TouchProcess(*input); }));
    _inputDisposables->Add(
        InputObserver::OnTouchEndedAsObservable().Subscribe([this](InputObserver::Data input) { TouchEnded(*input); }));
    if (_cellAttacker) _cellAttacker->ControllStarted();
}

void CellsSelector::FinishControll() {
    Data.Unselect();
    _inputDisposables.reset();
}

void CellsSelector::TouchStarted(const IDeviceInputData& input) {
    MapCell* cell = _raycaster.Raycast(input.Position());
    _touchStartTime = _time.UnscaledTime();
    // Recorded for any cell, or none, since a tap also counts on cells that start no selection.
    _firstTouchCell = MapCellHandle(cell);
    if (cell && MapCellReads::IsPlayerCell(*cell)) Data.StartSelection(cell, input.Position());
}

void CellsSelector::TouchProcess(const IDeviceInputData& input) {
    if (Data.IsSelection.Value()) Data.UpdateTargetCell(_raycaster.Raycast(input.Position()), input.Position());
}

void CellsSelector::TouchEnded(const IDeviceInputData& input) {
    const glm::vec3 position = input.Position();
    const MapCellHandle cell(_raycaster.Raycast(position));
    // Tested before the order: a tap on the sole attacker gives no order, only the tap.
    const bool quick = _time.UnscaledTime() - _touchStartTime < TAP_DURATION;
    // The null check matters because a press and release off the cells could also match. Pressed
    // at 12.0 s, a release at 12.3 is a tap, one at 12.5 is not.
    if (quick && cell.Get() && _firstTouchCell == cell) _cellTap.OnNext(cell.Get());
    if (Data.IsSelection.Value()) {
        // The finger may have moved since the last held event, so the target is brought up to date
        // before finishing.
        Data.UpdateTargetCell(cell.Get(), position);
        Data.FinishSelection(cell.Get());
    }
}

bool CellsSelector::ValidatePath(const MapCell* from, const MapCell* to) const {
    // With either end absent there is no path to block, so it counts as valid.
    return !from || !to || _pathRaycaster.IsPathFree(*from, *to);
}

}  // namespace cf
