/*
 * Carries out the player's order when a selection ends. The fall of IsSelection to false triggers
 * Launch, which reads target and attackers from the selection, so both must still be there at that
 * moment. Each able cell attacks, the order is published, and the turn is reported with the time
 * since the last one.
 */
#include "game/control/CellsAttacker.h"

#include "engine/core/Log.h"
#include "engine/reactive/Operators.h"
#include "game/control/SelectionData.h"
#include "game/map/LoggerHelper.h"
#include "game/map/MapCell.h"
#include "game/units/ITurnAnalytics.h"
#include "game/units/MutantUnit.h"

namespace cf {

CellsAttacker::CellsAttacker(SelectionData& selection, const Time& time, ITurnAnalytics& analytic)
    : _selection(selection), _time(time), _analytic(analytic) {
    // The value replayed on subscription is the idle state, not a release.
    Where(Skip(_selection.IsSelection, 1), [](bool isSelection) { return !isSelection; })
        .Subscribe([this](bool) { Launch(); })
        .AddTo(_lifetime);
}

void CellsAttacker::ControllStarted() { _lastTurnTime = static_cast<float>(_time.GameTime()); }

void CellsAttacker::Launch() {
    MapCell* target = _selection.Target.Value();
    // Without a target or attackers there is no order and no turn, and the turn clock runs on.
    if (!target || _selection.Attackers.Count() == 0) return;
    Order order{{}, target, target->Owner().Value() != TeamID::Player};
    for (const MapCellPathData& path : _selection.GetCellPathes()) {
        MapCell* cell = path.Cell;
        const MutantUnit* unit = cell ? cell->CurrentUnit().Value() : nullptr;
        if (!path.IsValid || !unit || unit->State() != UnitState::Defend || !cell->IsPlayerCell()) continue;
        // Read before Attack, so it is the stack's power as the order found it.
        if (unit->Power.Value() > 0) order.Marched.push_back(cell);
        cell->Attack(*target);
        order.Attackers.push_back(cell);
        Log::Info("<b>◘ PLAYER TURN from " + LoggerHelper::ColorizeCell(*cell) + " to " +
                  LoggerHelper::ColorizeCell(*target) + "</b>");
    }
    _orders.OnNext(order);
    Turn(order.IsAttack);
}

void CellsAttacker::Turn(bool isAttack) {
    const auto now = static_cast<float>(_time.GameTime());
    // With control started at 10 s, a release at 14 s reports 4 and the next at 17 s reports 3.
    const float duration = now - _lastTurnTime;
    _lastTurnTime = now;
    _analytic.TrackTurn(isAttack, duration);
}

}  // namespace cf
