#pragma once

#include <cstdint>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/flow/BonusType.h"
#include "game/map/TeamID.h"

namespace cf {

class MapCell;

// A cell changed hands: the winner of a fight at the cell now stands on it.
struct CellCaptured {
    const MapCell* Cell = nullptr;
    TeamID OldOwner = TeamID::None;
    TeamID NewOwner = TeamID::None;
    std::int32_t Power = 0;  // what the winner has left on the cell
};

// A friendly stack jumped into the stack defending a cell.
struct StacksMerged {
    const MapCell* Cell = nullptr;
    TeamID Team = TeamID::None;
    std::int32_t Arrived = 0;  // the power of the stack that jumped in
    std::int32_t Power = 0;    // the cell's stack afterwards
};

// Two stacks of different teams fought: a marching stack and the defender of its target cell,
// or two marching stacks that met on the way.
struct StacksFought {
    const MapCell* Cell = nullptr;  // the defended cell; none for stacks that met on the way
    TeamID Attacker = TeamID::None; // the marching stack (on the way: the one that ran into the other)
    TeamID Defender = TeamID::None; // the defender, or the stack that was met
    std::int32_t AttackerPower = 0; // both powers before the fight
    std::int32_t DefenderPower = 0;
    TeamID Winner = TeamID::None;   // equal powers: the defender, or nobody when both met on the way
    std::int32_t Left = 0;          // the winner's power afterwards
};

// A cell sent its whole stack out.
struct StackSent {
    const MapCell* From = nullptr;
    const MapCell* To = nullptr;
    TeamID Team = TeamID::None;
    std::int32_t Power = 0;
};

// A cell's stack grew: a growth tick, or the lump growth after an interstitial advert.
struct CellGrown {
    const MapCell* Cell = nullptr;
    TeamID Team = TeamID::None;
    std::int32_t Added = 0;
    std::int32_t Power = 0;  // afterwards
};

// What became of a bonus the level offered. A bonus goes off offer once: taken (its video was
// watched and its effect starts) or expired (its time ran out, its cell changed hands, the
// window's rim emptied or the level went).
struct BonusOffer {
    BonusType Type = BonusType::Bomb;
    const MapCell* Cell = nullptr;  // the cell it lies on; none for the kinds that act on the whole map
    bool Trait = false;             // offered as the level's trait rather than on the schedule
};
struct BonusOffered : BonusOffer {};
struct BonusTaken : BonusOffer {};
struct BonusExpired : BonusOffer {};

// What happens in the battles, as the rules decide it: the one place where the event log, the
// analytics and anything else that follows play listen. The cells' and stacks' own streams
// (a cell's particle bursts, a stack's punch) are for their views and carry looks, not outcomes.
//
// Each event is sent once its outcome stands (powers and owners already changed), in the order
// the rules decide them, on the main thread. The cells an event names are valid during the call
// only. Adding an event: a struct above, its stream and Raise below, one Raise where the rule
// decides it, and the listeners' subscriptions (docs/battle.md).
//
// Lifetime: one for the game, handed to every level through BattleServices; it outlives every
// level built with it, so a listener subscribes once for its own life.
class BattleEvents {
public:
    BattleEvents() = default;
    BattleEvents(const BattleEvents&) = delete;
    BattleEvents& operator=(const BattleEvents&) = delete;

    Observable<CellCaptured> Captured() const { return _captured.AsObservable(); }
    Observable<StacksMerged> Merged() const { return _merged.AsObservable(); }
    Observable<StacksFought> Fought() const { return _fought.AsObservable(); }
    Observable<StackSent> Sent() const { return _sent.AsObservable(); }
    Observable<CellGrown> Grown() const { return _grown.AsObservable(); }
    Observable<BonusOffered> BonusesOffered() const { return _bonusOffered.AsObservable(); }
    Observable<BonusTaken> BonusesTaken() const { return _bonusTaken.AsObservable(); }
    Observable<BonusExpired> BonusesExpired() const { return _bonusExpired.AsObservable(); }

    // For the rules that decide them: the cells, the dispatcher and the level's bonus schedule.
    void Raise(const CellCaptured& event) { _captured.OnNext(event); }
    void Raise(const StacksMerged& event) { _merged.OnNext(event); }
    void Raise(const StacksFought& event) { _fought.OnNext(event); }
    void Raise(const StackSent& event) { _sent.OnNext(event); }
    void Raise(const CellGrown& event) { _grown.OnNext(event); }
    void Raise(const BonusOffered& event) { _bonusOffered.OnNext(event); }
    void Raise(const BonusTaken& event) { _bonusTaken.OnNext(event); }
    void Raise(const BonusExpired& event) { _bonusExpired.OnNext(event); }

private:
    Subject<CellCaptured> _captured;
    Subject<StacksMerged> _merged;
    Subject<StacksFought> _fought;
    Subject<StackSent> _sent;
    Subject<CellGrown> _grown;
    Subject<BonusOffered> _bonusOffered;
    Subject<BonusTaken> _bonusTaken;
    Subject<BonusExpired> _bonusExpired;
};

}  // namespace cf
