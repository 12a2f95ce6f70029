#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/loop/Routine.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/ai/EnemyAIData.h"
#include "game/ai/EnemyData.h"
#include "game/ai/EnemyDecision.h"
#include "game/ai/EnemyRandom.h"
#include "game/map/IEnemiesAI.h"
#include "game/map/TeamID.h"

namespace cf {

class CellsSelector;
class ExtendedEnemyProperty;
class IRandomSource;
class LevelEnemyCustomer;
class MapCell;
class MapCellHandle;
class MapCellsContainer;
class Scheduler;
class SelectionData;

// The game-wide services a level's enemy controller runs on; each must outlive every level.
struct EnemiesAIServices {
    Scheduler& Timers;                   // the turn loops and reactions, on game time
    IRandomSource& Random;               // every draw of the controller
    LevelEnemyCustomer& LevelsCustomer;  // the chances and delays for the current level
    CellsSelector& Selector;             // the player's orders and the path test
};

// Plays every enemy team of one level with timed routines and no planning: each team that
// owns a cell at the start runs a turn loop that, after a random wait, sends the whole stack of
// one of its cells at one target; every order of the player may draw counter-attacks, a dodge
// or a defence; and a slow timer throws a weak enemy stack at a stronger cell. Its only action
// is MapCell::Attack, the same command as the player's orders. Every decision is logged.
//
// Lifetime: a component in its level's tree. Its routines and its subscription to the player's
// orders are tied to its object and stop when the level is discarded; nothing else stops them
// (a turn loop also ends by itself once its team owns no cell at a wake-up).
class EnemiesAI : public Component, public IEnemiesAI {
public:
    static constexpr std::size_t CONSIDERED_CELLS_COUNT = 3;  // nearest candidates a choice weighs

    // `levelName` names the level in messages.
    EnemiesAI(EnemiesAIServices services, MapCellsContainer& cellsContainer, EnemyAIDataDictionary enemiesData,
              std::string levelName);

    // Fixes this level's chances, starts the teams' turn loops, answers the player's orders
    // from now on and starts the suicide turns. Once; a second call is reported and ignored.
    void StartControll() override;

    // This level's chances, fixed at StartControll (the counter-attack one may drop when an
    // interstitial shows); 0 before.
    const IReadOnlyReactiveProperty<float>& CounterAttackPercent() const { return *_counterAttackPercent; }
    const IReadOnlyReactiveProperty<float>& DodgesPercent() const { return *_dodgesPercent; }
    const IReadOnlyReactiveProperty<float>& DefendPercent() const { return *_defendPercent; }
    const IReadOnlyReactiveProperty<float>& StopAttack() const { return *_stopAttack; }

    // A fresh chance test against StopAttack at every call.
    bool DontAttackPlayerThroughly() { return PassProbability(StopAttack().Value()); }
    // The chance test of every decision (see EnemyRandom::PassProbability).
    bool PassProbability(float probability) { return _random.PassProbability(probability); }

    // Every stack sent, right after MapCell::Attack and its log line.
    Observable<EnemyDecision> Decisions() const { return _decisions.AsObservable(); }

    // The teams that got a turn loop, in the order they first occur among the cells.
    const std::vector<std::pair<TeamID, EnemyData>>& Enemies() const { return _enemies; }

    // Wired to its level's cells and the game's services; not copied.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void CreateEnemies();
    void SubscribeToOrders();
    RoutineHandle Start(Routine routine);

    Routine EnemyTurnLoop(TeamID team);
    // One turn of `team`; false when the team owns no cell any more.
    bool PlayTurn(TeamID team, const EnemyAIData& data, int turn);
    MapCell& ChooseDestination(MapCell& from, const std::vector<MapCell*>& reachable,
                               const std::vector<MapCell*>& friends);

    void OnOrderReleased();
    Routine CounterAttackTurn(TeamID team);
    Routine DodgeTurn(const SelectionData& data);
    Routine DefendTurn(const SelectionData& data);
    Routine SuicideTurn(float interval);
    // A dodge or a defence: after the reaction's delay, `answer` runs for the attacked cell if
    // it is still an enemy's, still threatened by the order's power, and the chance passes.
    using ThreatAnswer = void (EnemiesAI::*)(MapCell& cell, int power);
    Routine ThreatTurn(const SelectionData& data, const ExtendedEnemyProperty& reaction,
                       const IReadOnlyReactiveProperty<float>& chance, ThreatAnswer answer);
    void Dodge(MapCell& cell, int power);
    void Reinforce(MapCell& cell, int power);
    void CounterAttack(TeamID team);
    void Suicide();
    // The attacked cell if it still belongs to an enemy team and the chance passes; null else.
    MapCell* ThreatenedEnemyCell(const MapCellHandle& cell, float chance);
    // Idle cells of the same owner as `cell` with a free path to it.
    std::vector<MapCell*> HelpersOf(const MapCell& cell) const;

    bool IsPathFree(const MapCell& from, const MapCell& to) const;
    const std::vector<MapCell*>& Cells() const;
    bool HasSettings(TeamID team) const;
    // `from` sends its stack at `to`; the decision is logged and announced.
    void Send(MapCell& from, MapCell& to, EnemyDecisionKind kind);

    Scheduler& _timers;
    EnemyRandom _random;
    MapCellsContainer& _cellsContainer;
    EnemyAIDataDictionary _enemiesData;
    std::vector<std::pair<TeamID, EnemyData>> _enemies;
    CellsSelector& _cellsSelector;
    LevelEnemyCustomer& _levelsCustomer;
    std::string _levelName;
    ReactiveProperty<float> _unset{0.0f};
    const IReadOnlyReactiveProperty<float>* _counterAttackPercent = &_unset;
    const IReadOnlyReactiveProperty<float>* _dodgesPercent = &_unset;
    const IReadOnlyReactiveProperty<float>* _defendPercent = &_unset;
    const IReadOnlyReactiveProperty<float>* _stopAttack = &_unset;
    bool _started = false;
    Subject<EnemyDecision> _decisions;
};

}  // namespace cf
