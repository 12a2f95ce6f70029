#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/battle/BattleCameraRig.h"
#include "app/battle/BattleResult.h"
#include "app/battle/BotBoard.h"
#include "app/battle/BotFinger.h"
#include "app/battle/IPlayerBot.h"
#include "engine/core/Disposable.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Scene.h"
#include "game/ai/EnemiesAIPartsBuilder.h"
#include "game/ai/EngineRandomSource.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/control/CellsAttacker.h"
#include "game/control/CellsSelector.h"
#include "game/control/MapCellTriggerBuilder.h"
#include "game/flow/GameStorage.h"
#include "game/map/LevelBulder.h"
#include "game/units/BattleEvents.h"
#include "game/units/BattleServices.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/ITurnAnalytics.h"
#include "game/units/LevelCustomer.h"
#include "game/units/MutantFactoryConfig.h"

namespace cf {

class BattleBonuses;
class CellsColorsScheme;
class ILevelPartsBuilder;
class Camera;
class Level;
class Runtime;
struct GameContent;

// What a caller adds to a session; everything pointed to must outlive the session.
struct BattleSessionHooks {
    // The levels offer their bonuses and the bot takes each one (BattleBonuses); off: none.
    bool Bonuses = false;
    std::string ContentDir = "content";   // where the publisher's settings are read, for the bonuses
    IBattleFeedback* Feedback = nullptr;  // the battle's sounds and vibrations; null: silent
    GameStorage* Storage = nullptr;       // loaded by the caller and saved as it changes; null: in memory
    std::vector<ILevelPartsBuilder*> PartsBuilders;  // views every built level gets
    const CellsColorsScheme* Colors = nullptr;
    // Set: told of each decision, and the runtime goes on (Restart() plays again); unset: a
    // decision ends the run.
    std::function<void(BattleOutcome)> OnDecided;
};

// One battle without a window: what a level needs to be played, built in a running engine the
// way the level-loading and game states build it (the level from its template with its hit
// areas and enemy controller, the camera placed for it, start powers, the selector and the
// attack launcher, then control and counting started), with a bot on the pointer. Nothing is
// drawn or heard, and nothing is saved: the game's storage lives in memory. Without adverts no
// bonus is offered, unless the hooks ask for the bonuses.
//
// Lifetime: made and destroyed inside the runtime's life (the runtime, the content and the bot
// outlive nothing of it). Destroying it discards the level and its objects.
class BattleSession {
public:
    BattleSession(Runtime& runtime, const GameContent& content, int levelIndex, std::unique_ptr<IPlayerBot> bot,
                  BattleSessionHooks hooks = {});
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;
    ~BattleSession();

    // Runs the engine until the level is decided or `timeLimit` seconds of game time of play
    // have passed, and says how it went.
    BattleResult Play(double timeLimit);

    // The battle so far; for tests that step the runtime themselves.
    BattleResult Result() const;
    Level* CurrentLevel() const { return _builder.CurrentLevel(); }
    CellsSelector& Selector() { return _selector; }
    int Turns() const { return _turns.Count; }
    LevelBulder& Builder() { return _builder; }
    Camera& GetCamera() const { return _camera.GetCamera(); }

    // After a decision: builds and starts the level of the stored level index afresh.
    void Restart();

private:
    // Counts the player's orders as the attack launcher reports them.
    struct TurnCounter final : ITurnAnalytics {
        int Count = 0;
        void TrackTurn(bool, float) override { ++Count; }
    };

    void MakeStackTemplates();
    void StartLevel(int levelIndex);
    void Decide(BattleOutcome outcome);

    Runtime& _runtime;
    BattleSessionHooks _hooks;
    PrefsStore _prefs = PrefsStore::InMemory();
    GameStorage _ownStorage;
    GameStorage& _storage;
    NullBattleFeedback _feedback;
    BattleEvents _events;
    BattleServices _services;
    Scene _templates;
    MutantFactoryConfig _mutants;
    LevelCustomer _customer;
    Subject<Unit> _intersitialShowing;  // no adverts in a headless battle
    LevelEnemyCustomer _enemyCustomer;
    EngineRandomSource _random;
    SceneObject& _levelsRoot;
    LevelBulder _builder;
    CellsSelector _selector;
    TurnCounter _turns;
    CellsAttacker _attacker;
    MapCellTriggerBuilder _hitAreas;
    EnemiesAIPartsBuilder _enemies;
    BattleCameraRig _camera;
    BotFinger _finger;
    std::unique_ptr<IPlayerBot> _bot;
    std::unique_ptr<BattleBonuses> _bonuses;  // null: no bonuses
    int _bonusesTaken = 0;                    // in this battle
    Disposable _bonusCount;
    std::optional<BotBoard> _board;

    double _startTime = 0.0;  // game seconds when play started
    BattleResult _result;
    bool _decided = false;
    Disposable _completion;
    Disposable _botUpdate;
};

}  // namespace cf
