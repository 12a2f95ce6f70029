/*
 * Answers each released order of the player and runs the suicide timer. An order starts one
 * counter-attack routine per enemy team, plus a dodge and a defence routine for the attacked cell.
 * Each waits a random delay and then reads the map afresh, so its choice rests on the cells as
 * they are when it acts. The routines reserve no stacks for each other and rely on the idle test
 * at that moment. Candidates are gathered in lists, drawn at random and passed to Send.
 */
#include "engine/loop/Scheduler.h"
#include "game/ai/EnemiesAI.h"
#include "game/ai/ExtendedEnemyProperty.h"
#include "game/ai/EnemyCellQueries.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/control/CellsSelector.h"
#include "game/control/MapCellHandle.h"
#include "game/map/MapCellReads.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {

using namespace EnemyCellQueries;

namespace {

// The attack (of `power`, the attackers' sum at the release) still threatens the stack on the
// cell: it is idle and no stronger than the attack.
bool StillThreatened(const MapCell& cell, int power) { return IsIdle(cell) && PowerOf(cell) <= power; }

}  // namespace

void EnemiesAI::OnOrderReleased() {
    const SelectionData& data = _cellsSelector.Data;
    if (!data.Target.Value().Get()) return;
    // Every enemy team draws for itself, whether or not it is on the map.
    for (TeamID team : TeamIDExtensions::Enemies()) Start(CounterAttackTurn(team));
    Start(DodgeTurn(data));
    Start(DefendTurn(data));
}

// The chance is read after the wait, so a value changed in the meantime already counts. A team
// without settings has used its delay draw but makes no chance draw.
Routine EnemiesAI::CounterAttackTurn(TeamID team) {
    co_await WaitSeconds(_random.Range(_levelsCustomer.CounterAttack().Delay()));
    if (!HasSettings(team) || !PassProbability(CounterAttackPercent().Value())) co_return;
    CounterAttack(team);
}

// Draws a hunter first and then one of its victims, so each hunter is equally likely however many
// victims it has. With one hunter of 1 victim and another of 3, the first pairing comes up half
// the time and each of the other three one time in six.
void EnemiesAI::CounterAttack(TeamID team) {
    const std::vector<MapCell*> victims = OwnedBy(Cells(), TeamID::Player);
    struct Hunter {
        MapCell* Cell;
        std::vector<MapCell*> Prey;
    };
    std::vector<Hunter> hunters;
    for (MapCell* cell : OwnedBy(Cells(), team)) {
        if (!IsIdle(*cell) || !MapCellReads::CanAttack(*cell)) continue;
        Hunter hunter{cell, {}};
        // Strictly weaker: a stack of 10 hunts a cell of 9 but not one of 10. A player cell
        // without a stack counts as 0.
        for (MapCell* victim : victims)
            if (PowerOf(*victim) < PowerOf(*cell) && IsPathFree(*cell, *victim)) hunter.Prey.push_back(victim);
        if (!hunter.Prey.empty()) hunters.push_back(std::move(hunter));
    }
    const Hunter* hunter = _random.Pick(hunters);
    if (!hunter) return;
    // Hunters without prey were not kept, so this second pick cannot be null.
    Send(*hunter->Cell, **_random.Pick(hunter->Prey), EnemyDecisionKind::CounterAttack);
}

// Dodge and defence share ThreatTurn and differ in delay, chance and answer. Each draws its own
// chance, so one order may set off both.
Routine EnemiesAI::DodgeTurn(const SelectionData& data) {
    return ThreatTurn(data, _levelsCustomer.Dodges(), *_dodgesPercent, &EnemiesAI::Dodge);
}

Routine EnemiesAI::DefendTurn(const SelectionData& data) {
    return ThreatTurn(data, _levelsCustomer.Defend(), *_defendPercent, &EnemiesAI::Reinforce);
}

// `reaction` and `chance` are references, and `chance` is read after the wait, so the property
// behind it must outlive the routine.
Routine EnemiesAI::ThreatTurn(const SelectionData& data, const ExtendedEnemyProperty& reaction,
                              const IReadOnlyReactiveProperty<float>& chance, ThreatAnswer answer) {
    // As they were at the release; the selection moves on with the player's next order. The
    // handle reads as none once the level is gone.
    const MapCellHandle attacked = data.Target.Value();
    const int power = data.AttackerPower;
    co_await WaitSeconds(_random.Range(reaction.Delay()));
    // The chance is drawn before the power test, so a cell that is still an enemy's uses up a draw
    // even if the attack no longer threatens it.
    MapCell* cell = ThreatenedEnemyCell(attacked, chance.Value());
    // Against a power of 20, a stack of 20 still answers and one of 21 does not.
    if (cell && StillThreatened(*cell, power)) (this->*answer)(*cell, power);
}

// The shelter's strength plays no part, only its distance. Without a helper the stack stays where
// it is.
void EnemiesAI::Dodge(MapCell& cell, int) {
    const std::vector<MapCell*> shelters = Nearest(HelpersOf(cell), cell, CONSIDERED_CELLS_COUNT);
    if (MapCell* const* shelter = _random.Pick(shelters)) Send(cell, **shelter, EnemyDecisionKind::Dodge);
}

// Strength is tested before the cut to the nearest three, so a close but weak helper takes no
// place from a farther one that is strong enough. With 12 on the cell against a power of 30, a
// helper needs at least 18.
void EnemiesAI::Reinforce(MapCell& cell, int power) {
    std::vector<MapCell*> supporters;
    // Only help that, together with the stack there, at least matches the attack.
    for (MapCell* helper : HelpersOf(cell))
        if (PowerOf(*helper) + PowerOf(cell) >= power) supporters.push_back(helper);
    supporters = Nearest(std::move(supporters), cell, CONSIDERED_CELLS_COUNT);
    if (MapCell* const* supporter = _random.Pick(supporters)) Send(**supporter, cell, EnemyDecisionKind::Defend);
}

MapCell* EnemiesAI::ThreatenedEnemyCell(const MapCellHandle& cell, float chance) {
    MapCell* target = cell.Get();
    // No draw for a cell that is not (or no longer) an enemy's.
    if (!target || !TeamIDExtensions::IsEnemy(MapCellReads::Owner(*target).Value())) return nullptr;
    return PassProbability(chance) ? target : nullptr;
}

// The owner is read at the call, so a cell that went from one enemy team to another during the
// delay gets its helpers from the new team.
std::vector<MapCell*> EnemiesAI::HelpersOf(const MapCell& cell) const {
    std::vector<MapCell*> helpers;
    for (MapCell* other : OwnedBy(Cells(), MapCellReads::Owner(cell).Value()))
        if (other != &cell && IsIdle(*other) && IsPathFree(*other, cell)) helpers.push_back(other);
    return helpers;
}

Routine EnemiesAI::SuicideTurn(float interval) {
    // Also true for NaN. Without this exit, an interval of 0 would leave the endless loop without
    // a real wait.
    if (!(interval > 0.0f)) co_return;
    for (;;) {
        co_await WaitSeconds(interval);
        Suicide();
    }
}

// All enemy teams share one draw, so a turn sends at most one stack. The target may have any other
// owner, another enemy team included.
void EnemiesAI::Suicide() {
    struct Victim {
        MapCell* Cell;
        std::vector<MapCell*> Stronger;
    };
    std::vector<Victim> candidates;
    for (MapCell* cell : Cells()) {
        if (!TeamIDExtensions::IsEnemy(MapCellReads::Owner(*cell).Value()) || !IsIdle(*cell)) continue;
        Victim victim{cell, {}};
        for (MapCell* other : Cells()) {
            if (MapCellReads::Owner(*other).Value() != MapCellReads::Owner(*cell).Value() &&
                PowerOf(*other) > PowerOf(*cell) &&
                IsPathFree(*other, *cell))
                victim.Stronger.push_back(other);
        }
        if (!victim.Stronger.empty()) candidates.push_back(std::move(victim));
    }
    const Victim* chosen = _random.Pick(candidates);
    if (!chosen) return;
    const std::vector<MapCell*> nearest = Nearest(chosen->Stronger, *chosen->Cell, CONSIDERED_CELLS_COUNT);
    // The chosen cell has at least one stronger cell and the count is above 0, so this pick cannot
    // be null.
    Send(*chosen->Cell, **_random.Pick(nearest), EnemyDecisionKind::Suicide);
}

}  // namespace cf
