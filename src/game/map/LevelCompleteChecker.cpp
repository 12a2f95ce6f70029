/*
 * Judges the state of the level by scanning the whole map again at each trigger instead of keeping
 * running counts. StartCheck joins the owner streams of the cells and the stream of dead stacks
 * into Check, which reads the owners as they stand and announces through _levelCompleted; Recheck
 * runs the same scan on request.
 */
#include "game/map/LevelCompleteChecker.h"

#include <vector>

#include "engine/reactive/Operators.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {

namespace {

// Rests on the numeric order of TeamID: whatever value lies above Player counts as an enemy.
bool IsEnemyValue(TeamID team) { return static_cast<int>(team) > static_cast<int>(TeamID::Player); }

}  // namespace

void LevelCompleteChecker::StartCheck() {
    if (_checking) return;
    // Set before subscribing, since the owner streams fire during Subscribe and a listener may
    // call back in from there.
    _checking = true;
    std::vector<Observable<TeamID>> owners;
    for (MapCell* cell : _cellsContainer.Cells()) owners.push_back(MapCellReads::Owner(*cell).AsObservable());
    Lifetime& lifetime = OwnerLifetime();
    Merge(std::move(owners)).Subscribe([this](TeamID) { Check(); }).AddTo(lifetime);
    _unitDispatcher.MutantDead().Subscribe([this](MutantUnit*) { Check(); }).AddTo(lifetime);
}

void LevelCompleteChecker::Recheck() {
    if (_checking) Check();
}

void LevelCompleteChecker::Check() {
    bool noPlayerCell = true;
    bool noEnemyCell = true;
    for (const MapCell* cell : _cellsContainer.Cells()) {
        const TeamID owner = MapCellReads::Owner(*cell).Value();
        if (owner == TeamID::Player) noPlayerCell = false;
        if (IsEnemyValue(owner)) noEnemyCell = false;
    }
    bool enemyStackAlive = false;
    bool playerStackAlive = false;
    for (const MutantUnit* unit : _unitDispatcher.Mutants()) {
        if (IsEnemyValue(unit->Owner())) enemyStackAlive = true;
        if (unit->Owner() == TeamID::Player) playerStackAlive = true;
    }
    // A listener may end the level on the first announcement.
    const LifetimeToken alive = OwnerLifetime().Token();
    if (noEnemyCell && !enemyStackAlive) _levelCompleted.OnNext(true);
    if (!alive.IsAlive()) return;
    const bool failSet = _isFailSet && _isFailSet();
    // With only neutral cells and no stacks left both conditions hold: true goes out first, then
    // false.
    if ((noPlayerCell && !playerStackAlive) || failSet) _levelCompleted.OnNext(false);
}

}  // namespace cf
