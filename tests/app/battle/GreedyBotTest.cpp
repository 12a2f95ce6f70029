/*
 * Runs a real BattleSession, headless and with GreedyBot as the player, on levels written as JSON
 * inside each test. Start must come first, since it builds the runtime and the session that the
 * other helpers read. RunUntil then steps the game clock to a chosen moment, and Marches and Cell
 * read the state of the board there. The tests judge the bot by where its stacks march and who
 * owns a cell, not by its inner choices.
 */
#include "app/battle/GreedyBot.h"

#include <gtest/gtest.h>

#include <string_view>

#include "app/ContentFixtures.h"
#include "app/battle/BattleSession.h"
#include "app/content/GameContentLoader.h"
#include "engine/runtime/Runtime.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplateLoader.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

// The greedy bot alone on one small level made for the case.
class GreedyBotTest : public ::testing::Test {
protected:
    // Swaps the loaded levels for a storage that holds just the parsed one, so index 0 below is
    // the level of the case. Sound and haptics are off, so a run needs no device.
    void Start(std::string_view levelJson) {
        LevelTemplateLoad load = LevelTemplateLoader::Parse(levelJson, "case.json");
        ASSERT_TRUE(load) << load.Problems.front();
        _content.Distributor = LevelsStorageDistributor(-1, {LevelsStorage("case", {load.Template})});
        RuntimeOptions options;
        options.Headless = true;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        _runtime = Runtime::Create(options);
        _session = std::make_unique<BattleSession>(*_runtime, _content, 0, std::make_unique<GreedyBot>());
    }

    // Takes a moment on the game clock, not a duration: RunUntil(0.6) followed by RunUntil(1.8)
    // plays 1.2 seconds more. It stops after the first step that reaches the time.
    void RunUntil(double gameTime) {
        while (_runtime->GetTime().GameTime() < gameTime) _runtime->StepOnce();
    }

    const MapCell* Cell(std::string_view name) const {
        for (const MapCell* cell : _session->CurrentLevel()->CellContainer().Cells())
            if (MapCellReads::Name(*cell) == name) return cell;
        // An unknown name gives null, so a caller that dereferences the result must name a cell of
        // its own level.
        return nullptr;
    }

    // Where the team's marching stacks are going.
    std::vector<std::string> Marches(TeamID team = TeamID::Player) const {
        // One entry per marching stack, so an expected list with a single name also says that
        // exactly one stack is under way.
        std::vector<std::string> targets;
        for (const MutantUnit* unit : _session->CurrentLevel()->UnitsContainer().Mutants())
            if (unit->Owner() == team && unit->State() == UnitState::Move)
                targets.push_back(MapCellReads::Name(*unit->AttackTargetCell()));
        return targets;
    }

    // The order of these members matters. The content is loaded from the folder's path, and the
    // session is built on the runtime, so being declared last it is destroyed first.
    testing::ContentCopy _folder;
    GameContent _content = GameContentLoader::Load(_folder.Path()).Content;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<BattleSession> _session;
};

// A fragment, not whole JSON: the test puts the opening brace before it, and the trailing comma
// expects more fields after it.
constexpr std::string_view RULES = R"(
  "marchingSpeed": 2.5,
  "camera": [0.0, 13.0, -8.0],
  "rules": {
    "None": {"growthInterval": 10.0, "growthPower": 0, "maxPower": 30},
    "Player": {"growthInterval": 1.0, "growthPower": 1, "maxPower": 40},
    "Enemy_1": {"growthInterval": 10.0, "growthPower": 1, "maxPower": 40}
  },)";

TEST_F(GreedyBotTest, AttacksTheWeakCellItCanReachNotTheWeakestBehindAWall) {
    Start(std::string("{") + std::string(RULES) + R"(
  "cells": [
    {"name": "home", "position": [0.0, -4.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Player", "power": 20},
    {"name": "walled", "position": [0.0, 0.0], "hitRadius": 0.9, "triggerRadius": 1.4, "team": "None", "power": 2},
    {"name": "open", "position": [-3.0, -1.0], "hitRadius": 0.9, "triggerRadius": 1.4, "team": "None", "power": 8},
    {"name": "camp", "position": [0.0, 4.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 30}
  ],
  "obstacles": [{"shape": "segment", "from": [-1.0, -1.6], "to": [1.5, -1.6], "thickness": 0.3}],
  "enemies": {"Enemy_1": {"minMaxAttackInterval": [60.0, 60.0], "allowedAttackPlayerTurn": 0}}
})");
    // The wall lies across the straight way from home to "walled" at height -1.6. The way to
    // "open" passes that height at x = -2.4, left of the wall's end at -1, so the cell of power 8
    // is chosen over the one of power 2.
    RunUntil(0.8);
    EXPECT_EQ(Marches(), std::vector<std::string>{"open"});
}

// The enemy throws its stack at the weak outpost; the bot sends help from home, and the outpost
// stays the player's (held, or taken back at once).
TEST_F(GreedyBotTest, SendsHelpToACellThatAMarchingEnemyWouldTake) {
    Start(std::string("{") + std::string(RULES) + R"(
  "cells": [
    {"name": "home", "position": [0.0, -3.5], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Player", "power": 20},
    {"name": "outpost", "position": [0.0, 0.0], "hitRadius": 0.9, "triggerRadius": 1.4, "team": "Player", "power": 2},
    {"name": "camp", "position": [0.0, 4.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 20}
  ],
  "enemies": {"Enemy_1": {"minMaxAttackInterval": [0.5, 0.5], "allowedAttackPlayerTurn": 0}}
})");
    RunUntil(0.6);
    ASSERT_TRUE(Marches().empty()) << "nothing is worth an attack before the enemy moves";
    ASSERT_EQ(Marches(TeamID::Enemy_1), std::vector<std::string>{"outpost"});
    // The outpost is 4 units from the camp, about 1.6 seconds at speed 2.5, so by now the help
    // must already be marching.
    RunUntil(1.8);
    EXPECT_EQ(Marches(), std::vector<std::string>{"outpost"});
    RunUntil(5.0);
    EXPECT_EQ(MapCellReads::Owner(*Cell("outpost")).Value(), TeamID::Player);
}

}  // namespace
}  // namespace cf
