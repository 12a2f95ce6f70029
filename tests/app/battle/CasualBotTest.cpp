#include "app/battle/CasualBot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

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

// A home that grows fast beside many weak neutral cells and a far enemy that waits: there is
// always something worth an order, so only the bot's pace sets when it acts.
constexpr std::string_view BUSY_LEVEL = R"({
  "marchingSpeed": 4.0,
  "camera": [0.0, 13.0, -8.0],
  "rules": {
    "None": {"growthInterval": 10.0, "growthPower": 0, "maxPower": 30},
    "Player": {"growthInterval": 0.1, "growthPower": 1, "maxPower": 60},
    "Enemy_1": {"growthInterval": 10.0, "growthPower": 1, "maxPower": 40}
  },
  "cells": [
    {"name": "home", "position": [0.0, -4.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Player", "power": 40},
    {"name": "a", "position": [-3.0, -1.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "b", "position": [0.0, -1.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "c", "position": [3.0, -1.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "d", "position": [-3.0, 2.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "e", "position": [0.0, 2.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "f", "position": [3.0, 2.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "camp", "position": [0.0, 5.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 5000}
  ],
  "enemies": {"Enemy_1": {"minMaxAttackInterval": [600.0, 600.0], "allowedAttackPlayerTurn": 0}}
})";

constexpr double RUN_SECONDS = 30.0;
constexpr double FRAME = 1.0 / 60.0;
// A drag's events reach the selection a frame or two after the bot decides.
constexpr double SLACK = 4 * FRAME;

CasualBotPace TestPace() {
    CasualBotPace pace;
    pace.Reaction = {1.0, 1.5};
    pace.BetweenOrders = {2.0, 3.0};
    pace.LookSeconds = 0.5;
    pace.WeakerChoiceChance = 0.5;
    pace.MissedThreatChance = 0.5;
    return pace;
}

// The casual bot alone on one small level, headless.
struct CasualBattle {
    CasualBattle(std::string_view levelJson, const CasualBotPace& pace, std::uint64_t seed) {
        LevelTemplateLoad load = LevelTemplateLoader::Parse(levelJson, "case.json");
        EXPECT_TRUE(load) << load.Problems.front();
        content.Distributor = LevelsStorageDistributor(-1, {LevelsStorage("case", {load.Template})});
        runtime = Runtime::Create(RuntimeOptions::Silent(seed));
        session = std::make_unique<BattleSession>(*runtime, content, 0, std::make_unique<CasualBot>(pace, seed));
    }

    double Now() const { return runtime->GetTime().GameTime(); }
    const MapCell* Cell(std::string_view name) const {
        for (const MapCell* cell : session->CurrentLevel()->CellContainer().Cells())
            if (MapCellReads::Name(*cell) == name) return cell;
        return nullptr;
    }

    testing::ContentCopy folder;
    GameContent content = GameContentLoader::Load(folder.Path()).Content;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<BattleSession> session;
};

// When the player's finger went down and came up, on the game clock.
struct Presses {
    std::vector<double> Down;
    std::vector<double> Up;
};

// The busy level for a short headless run of `seed`.
Presses PlayBusyLevel(std::uint64_t seed) {
    CasualBattle battle(BUSY_LEVEL, TestPace(), seed);
    Presses presses;
    bool current = true;  // a new subscriber hears the value at once: not a touch
    Disposable watch = battle.session->Selector().Data.IsSelection.Subscribe([&](bool selecting) {
        if (!std::exchange(current, false)) (selecting ? presses.Down : presses.Up).push_back(battle.Now());
    });
    while (battle.Now() < RUN_SECONDS) battle.runtime->StepOnce();
    return presses;
}

TEST(CasualBotTest, WaitsAReactionTimeBeforeEachOrderAndAFewSecondsBetweenOrders) {
    const CasualBotPace pace = TestPace();
    const Presses presses = PlayBusyLevel(7);
    ASSERT_GE(presses.Up.size(), 4u) << "the bot gives orders on a board that always offers one";
    ASSERT_GE(presses.Down.size(), presses.Up.size());

    // The board offers an order from the first look on: the first press is one reaction later.
    EXPECT_GE(presses.Down.front(), pace.Reaction.Min);
    EXPECT_LE(presses.Down.front(), pace.Reaction.Max + SLACK);
    // After letting go: a pause, the next look, which finds the next order, a reaction, the press.
    for (std::size_t i = 1; i < presses.Down.size(); ++i) {
        SCOPED_TRACE(i);
        const double wait = presses.Down[i] - presses.Up[i - 1];
        EXPECT_GE(wait, pace.BetweenOrders.Min + pace.Reaction.Min);
        EXPECT_LE(wait, pace.BetweenOrders.Max + pace.LookSeconds + pace.Reaction.Max + SLACK);
    }
}

TEST(CasualBotTest, ASeedPlaysOneGameAndAnotherSeedAnother) {
    const Presses first = PlayBusyLevel(3);
    EXPECT_EQ(PlayBusyLevel(3).Down, first.Down);
    EXPECT_NE(PlayBusyLevel(4).Down, first.Down);
}

// Three neutral cells as near as each other, one much cheaper to take: a weaker choice is one of
// the others.
TEST(CasualBotTest, AWeakerChoiceAttacksAnotherWorthwhileCellThanTheBest) {
    constexpr std::string_view THREE_FIELDS = R"({
  "marchingSpeed": 2.5,
  "camera": [0.0, 13.0, -8.0],
  "rules": {
    "None": {"growthInterval": 10.0, "growthPower": 0, "maxPower": 30},
    "Player": {"growthInterval": 1.0, "growthPower": 1, "maxPower": 40},
    "Enemy_1": {"growthInterval": 10.0, "growthPower": 1, "maxPower": 40}
  },
  "cells": [
    {"name": "home", "position": [0.0, -3.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Player", "power": 30},
    {"name": "cheap", "position": [-3.0, 0.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "fair", "position": [0.0, 1.2], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 6},
    {"name": "dear", "position": [3.0, 0.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 12},
    {"name": "camp", "position": [0.0, 5.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 500}
  ],
  "enemies": {"Enemy_1": {"minMaxAttackInterval": [600.0, 600.0], "allowedAttackPlayerTurn": 0}}
})";
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        for (double chance : {0.0, 1.0}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", weaker choice chance " << chance);
            CasualBotPace pace = TestPace();
            pace.WeakerChoiceChance = chance;
            CasualBattle battle(THREE_FIELDS, pace, seed);
            const MapCell* target = nullptr;
            while (battle.Now() < 5.0 && !target) {
                battle.runtime->StepOnce();
                for (const MutantUnit* unit : battle.session->CurrentLevel()->UnitsContainer().Mutants())
                    if (unit->Owner() == TeamID::Player && unit->State() == UnitState::Move) target = unit->AttackTargetCell();
            }
            ASSERT_NE(target, nullptr);
            if (chance == 0.0)
                EXPECT_EQ(MapCellReads::Name(*target), "cheap");
            else
                EXPECT_NE(MapCellReads::Name(*target), "cheap");
        }
    }
}

// For long after its first order the bot gives no new attack, but a cell about to be taken is
// answered at the next look and a reaction later.
TEST(CasualBotTest, AnswersAThreatDuringThePauseAfterAnOrder) {
    constexpr std::string_view THREAT_LEVEL = R"({
  "marchingSpeed": 2.5,
  "camera": [0.0, 13.0, -8.0],
  "rules": {
    "None": {"growthInterval": 10.0, "growthPower": 0, "maxPower": 30},
    "Player": {"growthInterval": 1.0, "growthPower": 1, "maxPower": 40},
    "Enemy_1": {"growthInterval": 10.0, "growthPower": 1, "maxPower": 40}
  },
  "cells": [
    {"name": "home", "position": [0.0, -3.5], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Player", "power": 20},
    {"name": "field", "position": [-3.0, -5.0], "hitRadius": 0.8, "triggerRadius": 1.2, "team": "None", "power": 1},
    {"name": "outpost", "position": [0.0, 0.0], "hitRadius": 0.9, "triggerRadius": 1.4, "team": "Player", "power": 2},
    {"name": "camp", "position": [0.0, 4.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 20}
  ],
  "enemies": {"Enemy_1": {"minMaxAttackInterval": [4.0, 4.0], "allowedAttackPlayerTurn": 0}}
})";
    CasualBotPace pace = TestPace();
    pace.Reaction = {0.3, 0.3};
    pace.BetweenOrders = {100.0, 100.0};
    pace.MissedThreatChance = 0.0;
    CasualBattle battle(THREAT_LEVEL, pace, 1);
    // Where stacks of `team` are marching to cells of `owner`.
    const auto marchTarget = [&](TeamID team, TeamID owner) -> const MapCell* {
        for (const MutantUnit* unit : battle.session->CurrentLevel()->UnitsContainer().Mutants()) {
            const MapCell* target = unit->AttackTargetCell();
            if (unit->Owner() == team && unit->State() == UnitState::Move && target &&
                MapCellReads::Owner(*target).Value() == owner)
                return target;
        }
        return nullptr;
    };
    const MapCell* threatened = nullptr;
    double threatAt = 0.0;
    double answeredAt = 0.0;
    while (battle.Now() < 20.0 && answeredAt == 0.0) {
        battle.runtime->StepOnce();
        if (!threatened && (threatened = marchTarget(TeamID::Enemy_1, TeamID::Player))) threatAt = battle.Now();
        if (threatened && marchTarget(TeamID::Player, TeamID::Player) == threatened) answeredAt = battle.Now();
    }
    ASSERT_NE(threatened, nullptr) << "the enemy attacks within its first turns";
    ASSERT_GT(answeredAt, 0.0) << "the threat is answered although the pause after the first order lasts 100 s";
    // The next look sees it, a reaction later the drag starts, and its stacks march when it ends.
    EXPECT_LE(answeredAt - threatAt, pace.LookSeconds + pace.Reaction.Max + 0.5);
    EXPECT_EQ(battle.session->Turns(), 2) << "one attack, then the answer";
}

}  // namespace
}  // namespace cf
