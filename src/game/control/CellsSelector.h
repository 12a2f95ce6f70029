#pragma once

#include <memory>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "framework/input/InputObserver.h"
#include "game/control/MapCellHandle.h"
#include "game/control/MapCellRaycaster.h"
#include "game/control/SelectionData.h"
#include "game/control/UnitsPathRaycaster.h"

namespace cf {

class CellsAttacker;
class LevelBulder;
class MapCell;

// Turns the pointer into orders. A press on an own cell starts a selection in Data, the cell
// under the held finger is the target (an own cell the finger leaves joins the attackers), and
// the release finishes it, which the attack launcher carries out. A press and release on the
// same cell within TAP_DURATION real seconds is also reported as a CellTap, whoever owns the
// cell. Presses that begin over the user interface start nothing, but their held and end
// events still count.
//
// Lifetime: one for the game. The level builder and the clock must outlive it, and the attack
// launcher (SetCellsAttacker) must outlive it or be unset first. The pointer is listened to
// only between StartControll and FinishControll; the subscriptions end with the selector.
class CellsSelector {
public:
    static constexpr double TAP_DURATION = 0.5;  // longest tap, real seconds

    CellsSelector(const LevelBulder& levelBuilder, const Time& time);
    CellsSelector(const CellsSelector&) = delete;
    CellsSelector& operator=(const CellsSelector&) = delete;

    // The launcher that observes Data; its turn clock is reset when control starts.
    void SetCellsAttacker(CellsAttacker* cellAttacker) { _cellAttacker = cellAttacker; }

    // Play starts: the path test is wired, a leftover selection is cancelled, and the pointer
    // is listened to anew.
    void StartControll();
    // Play ends or pauses: the selection is cancelled (Unselect, which carries out an order
    // that has a target) and the pointer is no longer listened to.
    void FinishControll();
    bool IsControlling() const { return _inputDisposables != nullptr; }

    SelectionData Data;
    // A short tap on a cell.
    Observable<MapCell*> CellTap() const { return _cellTap.AsObservable(); }
    const UnitsPathRaycaster& PathRaycaster() const { return _pathRaycaster; }
    const MapCellRaycaster& Raycaster() const { return _raycaster; }

private:
    void TouchStarted(const IDeviceInputData& input);
    void TouchProcess(const IDeviceInputData& input);
    void TouchEnded(const IDeviceInputData& input);
    bool ValidatePath(const MapCell* from, const MapCell* to) const;

    MapCellRaycaster _raycaster;
    CellsAttacker* _cellAttacker = nullptr;
    UnitsPathRaycaster _pathRaycaster;
    const Time& _time;
    Subject<MapCell*> _cellTap;
    MapCellHandle _firstTouchCell;  // under the finger at the last recorded touch start
    double _touchStartTime = 0.0;   // real seconds of the last recorded touch start
    // The pointer subscriptions while control is on; declared last so they end first.
    std::unique_ptr<CompositeDisposable> _inputDisposables;
};

}  // namespace cf
