#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ScriptedRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "game/units/BattleEvents.h"
#include "game/ai/EnemiesAI.h"
#include "game/ai/EnemiesAIPartsBuilder.h"
#include "game/ai/EngineRandomSource.h"
#include "game/ai/EnemyTuning.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/control/CellsSelector.h"
#include "game/flow/GameStorage.h"
#include "game/map/LevelBulder.h"
#include "game/map/TeamID.h"
#include "game/units/GrowthSpeedCustomer.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/MutantFactoryConfig.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {

class Level;
class MapCell;

// One authored cell of a fixture level: on the ground at (X, Z).
struct AiCell {
    std::string Name;
    float X = 0.0f;
    float Z = 0.0f;
    TeamID Team = TeamID::None;
    int Power = 0;
};

// A level document with these cells and walls, rules for every team (growth too slow to
// matter in a test) and slow marching, so sent stacks are still on their way when the test looks.
nlohmann::json AiLevel(const std::vector<AiCell>& cells, nlohmann::json enemies,
                       nlohmann::json walls = nlohmann::json::array());
// A thin wall on the ground from (x1, z1) to (x2, z2): no straight path crosses it.
nlohmann::json AiWall(float x1, float z1, float x2, float z2);
// Enemy settings of one team.
nlohmann::json AiEnemy(float shortest, float longest, int allowedAttackPlayerTurn = 0);

// A headless battle: the engine services stepped in frames of 1/60 s, the game storage in
// memory, the enemy tuning and customer, the player's selection, and a level built by the
// LevelBulder from a fixture document with its enemy controller. The enemy draws come from a
// ScriptedRandom (constant 0.5 unless a test scripts them). Remote variables are reset to
// their defaults afterwards. A plain object, so one test may play two battles.
class AiBattle {
public:
    AiBattle();
    ~AiBattle();
    AiBattle(const AiBattle&) = delete;
    AiBattle& operator=(const AiBattle&) = delete;

    // Builds and initialises the level (the customer is made and initialised first, once).
    Level& Build(const nlohmann::json& document);
    // Build, then start play (Level::StartCounting, which starts the enemy controller).
    Level& Play(const nlohmann::json& document);
    EnemiesAI& AI() const;
    MapCell& Cell(const std::string& name) const;
    // The level is discarded, as the next build does.
    void Discard();
    LevelEnemyCustomer& Customer();

    // Whole frames covering `seconds` of game time.
    void Advance(double seconds);
    // The player presses `attacker`, drags to `target` ("" for none) and lets go; the order is
    // as strong as the attacker's stack.
    void Release(const std::string& attacker, const std::string& target);
    SelectionData& Selection() const { return _selector->Data; }
    // A stack of `team` takes `cell` as if it had won there.
    void Capture(const std::string& cell, TeamID team, int power);
    // The cell's stack is busy (taking part in a merge): not idle.
    void Busy(const std::string& cell);
    // Reactions come after fixed delays: counter-attacks after 1 s, dodges and defences after
    // 0.5 s. Before Build.
    void FixReactionDelays();

    // The enemy decision lines logged so far.
    std::vector<std::string> EnemyLines() const;
    bool Logged(std::string_view text) const { return _log.Contains(text); }
    // "<b>◘ ENEMY <kind> from <from> to <to></b>" with the cells coloured by their owner now.
    std::string Line(const std::string& kind, const std::string& from, const std::string& to) const;

    Time time;
    Random engineRandom{1};
    ScriptedRandom random;
    EngineRandomSource engineSource{engineRandom};
    IRandomSource* enemyRandom = &random;  // what the enemy draws from; set before Build
    EnemyTuning tuning;
    Subject<Unit> intersitialShowing;

    UpdateList updates;
    Scheduler scheduler{time};
    TweenRunner tweens{engineRandom, time};
    Scene templates;
    Scene scene;
    FrameLoop loop{time, updates, scheduler};
    NullBattleFeedback feedback;
    BattleEvents battleEvents;
    MutantFactoryConfig mutants;
    PrefsStore prefs = PrefsStore::InMemory();
    GameStorage storage;
    UpgradeStatLevelsConfig growthConfig{{{1.0f, 0}}};
    GrowthSpeedCustomer growth{storage, growthConfig};

private:
    ScopedEngineServices _services;
    std::unique_ptr<LevelEnemyCustomer> _customer;
    // Made with the first level; the selector looks at the builder's level.
    std::unique_ptr<LevelBulder> _builder;
    std::unique_ptr<CellsSelector> _selector;
    std::unique_ptr<EnemiesAIPartsBuilder> _aiBuilder;
    LogCapture _log;
};

// The battle as a test fixture.
class AiBattleTest : public ::testing::Test, public AiBattle {};

}  // namespace cf
