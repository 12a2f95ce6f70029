#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace cf {

class ITurnAnalytics;
class MapCell;
class SelectionData;

// Turns the player's released selection into orders: every attacker with a free path whose
// stack stands in Defend on a player cell attacks the target, with a debug log line each, and
// the turn is reported, even when no stack left.
//
// Lifetime: one for the game, next to the selector. The selection, the clock and the analytics
// must outlive it; its subscription ends with it.
class CellsAttacker {
public:
    // One launched order. The cells are valid while it is being delivered.
    struct Order {
        // The cells told to attack, in selection order: the player's, with a free path and a
        // defending stack (one of power 0 stays home all the same).
        std::vector<MapCell*> Attackers;
        MapCell* Target = nullptr;        // never null
        bool IsAttack = false;            // false: the target is the player's own (a merge)
        // Those of them whose stacks marched (of some power), in the same order; empty when
        // the order sent nothing.
        std::vector<MapCell*> Marched;
    };

    CellsAttacker(SelectionData& selection, const Time& time, ITurnAnalytics& analytic);
    CellsAttacker(const CellsAttacker&) = delete;
    CellsAttacker& operator=(const CellsAttacker&) = delete;

    // Restarts the turn clock: control started.
    void ControllStarted();
    float LastTurnTime() const { return _lastTurnTime; }

    // Every released order with a target, before its turn is reported; also one that sent
    // nothing (no attacker could go).
    Observable<Order> Orders() const { return _orders.AsObservable(); }

private:
    void Launch();
    void Turn(bool isAttack);

    SelectionData& _selection;
    const Time& _time;
    ITurnAnalytics& _analytic;
    float _lastTurnTime = 0.0f;  // game seconds of the last turn
    Subject<Order> _orders;
    Lifetime _lifetime;          // declared last: ends first
};

}  // namespace cf
