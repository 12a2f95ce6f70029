/*
 * Runs the computer teams of one level as timed routines. StartControll fetches the chances,
 * starts one turn loop for each enemy team that owns cells, listens for the end of the player's
 * selection and starts the suicide routine. A turn loop waits, then PlayTurn gathers the team's
 * idle cells, finds what they can reach, picks one at random and lets ChooseDestination name the
 * goal. Send carries out the order, logs it and publishes it. The routines and the subscription
 * are tied to the owner's lifetime.
 */
#include "game/ai/EnemiesAI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Scheduler.h"
#include "engine/reactive/Operators.h"
#include "game/ai/EnemyCellQueries.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/control/CellsSelector.h"
#include "game/flow/DVR.h"
#include "game/map/LoggerHelper.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {

using namespace EnemyCellQueries;

namespace {

const char* LogPrefix(EnemyDecisionKind kind) {
    switch (kind) {
        case EnemyDecisionKind::Turn: return "<b>◘ ENEMY TURN from ";
        case EnemyDecisionKind::CounterAttack: return "<b>◘ ENEMY COUNTERATTACK from ";
        case EnemyDecisionKind::Dodge: return "<b>◘ ENEMY DODGE from ";
        case EnemyDecisionKind::Defend: return "<b>◘ ENEMY DEFEND from ";
        case EnemyDecisionKind::Suicide: return "<b>◘ ENEMY SUICIDE from ";
    }
    // Reached just for a value outside the listed kinds; the switch has no default.
    return "<b>◘ ENEMY from ";
}

}  // namespace

EnemiesAI::EnemiesAI(EnemiesAIServices services, MapCellsContainer& cellsContainer,
                     EnemyAIDataDictionary enemiesData, std::string levelName)
    : _timers(services.Timers),
      _random(services.Random),
      _cellsContainer(cellsContainer),
      _enemiesData(std::move(enemiesData)),
      _cellsSelector(services.Selector),
      _levelsCustomer(services.LevelsCustomer),
      _levelName(std::move(levelName)) {}

void EnemiesAI::StartControll() {
    // A second start would double the turn loops and the subscription.
    if (_started) {
        Log::Warningf("EnemiesAI on level '{}': StartControll called again; ignored", _levelName);
        return;
    }
    _started = true;
    // These are pointers to the customer's own observables, so it must outlive this object. They
    // are set before any routine or subscription starts.
    _counterAttackPercent = &_levelsCustomer.CounterAttack().GetPercentage();
    _dodgesPercent = &_levelsCustomer.Dodges().GetPercentage();
    _defendPercent = &_levelsCustomer.Defend().GetPercentage();
    _stopAttack = &_levelsCustomer.StopAttackPercentage();
    CreateEnemies();
    SubscribeToOrders();
    Start(SuicideTurn(_levelsCustomer.SuicideInterval()));
}

// Teams are found by the cells they own at this moment; one that owns none now gets no loop, even
// if it gains cells later.
void EnemiesAI::CreateEnemies() {
    for (const MapCell* cell : Cells()) {
        const TeamID owner = cell->Owner().Value();
        if (owner == TeamID::None || owner == TeamID::Player) continue;
        // A team with several cells appears several times in the list but must get a single loop.
        const bool known = std::any_of(_enemies.begin(), _enemies.end(),
                                       [owner](const auto& enemy) { return enemy.first == owner; });
        if (known) continue;
        _enemies.emplace_back(owner, EnemyData{Start(EnemyTurnLoop(owner))});
    }
}

void EnemiesAI::SubscribeToOrders() {
    // The idle value replayed on subscription is no release of an order.
    Skip(Where(_cellsSelector.Data.IsSelection, [](bool isSelection) { return !isSelection; }), 1)
        .Subscribe([this](bool) { OnOrderReleased(); })
        .AddTo(OwnerLifetime());
}

RoutineHandle EnemiesAI::Start(Routine routine) { return _timers.Start(OwnerLifetime(), std::move(routine)); }

// The routine keeps its own copies of the team and its settings, as it lives on long after
// CreateEnemies returns.
Routine EnemiesAI::EnemyTurnLoop(TeamID team) {
    EnemyAIData data;
    if (!_enemiesData.TryGetValue(team, data)) {
        Log::Errorf("EnemiesAI on level '{}': {} owns cells but has no enemy settings; it never moves", _levelName,
                    TeamIDExtensions::Name(team));
        co_return;
    }
    for (int turn = 0;; ++turn) {
        const auto factor = static_cast<float>(DVR::ATTACK_INTERVAL_FACTOR);
        // The wait comes first, so no team moves at the very start. The factor is read again
        // before each wait, so a changed value applies from the next turn.
        co_await WaitSeconds(_random.Range(data.MinMaxAttackInterval, factor));
        // A team that has lost its last cell leaves the loop for good.
        if (!PlayTurn(team, data, turn)) co_return;
    }
}

// Returns false just when the team owns no cells. A turn without a possible move returns true and
// still counts towards `turn`.
bool EnemiesAI::PlayTurn(TeamID team, const EnemyAIData& data, int turn) {
    const std::vector<MapCell*> own = OwnedBy(Cells(), team);
    if (own.empty()) return false;
    std::vector<MapCell*> movers;
    for (MapCell* cell : own)
        if (IsIdle(*cell) && cell->CanAttack) movers.push_back(cell);
    if (movers.empty()) return true;

    const std::size_t playerCells = OwnedBy(Cells(), TeamID::Player).size();
    // The stop-attack draw is made on every turn that gets here, protected turn or not.
    const bool spare = DontAttackPlayerThroughly() && own.size() >= playerCells;
    // With AllowedAttackPlayerTurn at 2, turns 0 and 1 leave the player out and turn 2 is the
    // first that may attack. The spare rule also needs the team to own at least as many cells as
    // the player.
    const bool excludePlayer = spare || turn < data.AllowedAttackPlayerTurn;
    std::vector<MapCell*> targets;
    for (MapCell* cell : Cells()) {
        const TeamID owner = cell->Owner().Value();
        // Neutral cells and those of other enemy teams stay targets even when the player is
        // excluded.
        if (owner != team && !(excludePlayer && owner == TeamID::Player)) targets.push_back(cell);
    }

    struct Candidate {
        MapCell* Cell;
        std::vector<MapCell*> Reachable;
        std::vector<MapCell*> Friends;
    };
    std::vector<Candidate> candidates;
    for (MapCell* mover : movers) {
        Candidate candidate{mover, {}, {}};
        for (MapCell* target : targets)
            if (IsPathFree(*mover, *target)) candidate.Reachable.push_back(target);
        for (MapCell* other : movers)
            if (other != mover && IsPathFree(*mover, *other)) candidate.Friends.push_back(other);
        // A cell with nothing to reach still qualifies if two other movers are within a free path;
        // with one friend it is dropped. This also ensures that ChooseDestination gets at least
        // one list that is not empty.
        if (!candidate.Reachable.empty() || candidate.Friends.size() >= 2) candidates.push_back(std::move(candidate));
    }
    // Null when there are no candidates, which ends the turn without an order. Otherwise it points
    // into `candidates`, which must stay unchanged until Send is done.
    const Candidate* chosen = _random.Pick(candidates);
    if (!chosen) return true;
    Send(*chosen->Cell, ChooseDestination(*chosen->Cell, chosen->Reachable, chosen->Friends), EnemyDecisionKind::Turn);
    return true;
}

// Precondition: if `reachable` is empty, `friends` must not be, because the picked pointer is
// dereferenced unchecked.
MapCell& EnemiesAI::ChooseDestination(MapCell& from, const std::vector<MapCell*>& reachable,
                                      const std::vector<MapCell*>& friends) {
    if (reachable.empty()) {
        // Nothing to take: the team gathers its forces.
        return **_random.Pick(friends);
    }
    const std::vector<MapCell*> nearest = Nearest(reachable, from, CONSIDERED_CELLS_COUNT);
    // The weakest of the nearest; the strict comparison keeps the nearer of equals.
    MapCell* weakest = nearest.front();
    // With powers 12, 7 and 7 from nearest to farthest, the second cell wins.
    for (MapCell* cell : nearest)
        if (PowerOf(*cell) < PowerOf(*weakest)) weakest = cell;
    return *weakest;
}

bool EnemiesAI::IsPathFree(const MapCell& from, const MapCell& to) const {
    return _cellsSelector.PathRaycaster().IsPathFree(from, to);
}

const std::vector<MapCell*>& EnemiesAI::Cells() const { return _cellsContainer.Cells(); }

bool EnemiesAI::HasSettings(TeamID team) const {
    // Needed as the output argument; just the found flag matters.
    EnemyAIData ignored;
    return _enemiesData.TryGetValue(team, ignored);
}

void EnemiesAI::Send(MapCell& from, MapCell& to, EnemyDecisionKind kind) {
    // The attack is ordered before the decision is published, so observers hear of an order
    // already given.
    from.Attack(to);
    Log::Info(LogPrefix(kind) + LoggerHelper::ColorizeCell(from) + " to " + LoggerHelper::ColorizeCell(to) + "</b>");
    _decisions.OnNext(EnemyDecision{kind, &from, &to});
}

}  // namespace cf
