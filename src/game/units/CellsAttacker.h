#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

namespace cf {

class ITurnAnalytics;
class SelectionData;

// Turns the player's released selection into orders: every attacker with a free path whose
// stack stands in Defend on a player cell attacks the target, with a debug log line each, and
// the turn is reported, even when no stack left.
//
// Lifetime: one for the game, next to the selector. The selection, the clock and the analytics
// must outlive it; its subscription ends with it.
class CellsAttacker {
public:
    CellsAttacker(SelectionData& selection, const Time& time, ITurnAnalytics& analytic);
    CellsAttacker(const CellsAttacker&) = delete;
    CellsAttacker& operator=(const CellsAttacker&) = delete;

    // Restarts the turn clock: control started.
    void ControllStarted();
    float LastTurnTime() const { return _lastTurnTime; }

private:
    void Launch();
    void Turn(bool isAttack);

    SelectionData& _selection;
    const Time& _time;
    ITurnAnalytics& _analytic;
    float _lastTurnTime = 0.0f;  // game seconds of the last turn
    Lifetime _lifetime;          // declared last: ends first
};

}  // namespace cf
