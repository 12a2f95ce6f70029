/*
 * Plays battles on the fixture levels and checks what they come to, in two ways. Some tests build
 * a BattleSession on a headless Runtime, step it by hand and look at the cells; others give a
 * BattleRequest to HeadlessBattle::Play and look only at the result. ScriptedBot makes the drags
 * of the stepped tests exact, and each drag needs enough steps after it to take effect. The bonus
 * tests rewrite a level in the copied content folder and load it again before they build a
 * session.
 */
#include "app/battle/BattleSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ContentFixtures.h"
#include "app/battle/BotBoard.h"
#include "app/battle/BotFinger.h"
#include "app/battle/HeadlessBattle.h"
#include "app/battle/PlayerBots.h"
#include "app/content/GameContentLoader.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

// Drags over the named cells, each as soon as the finger is free and its time has come.
class ScriptedBot final : public IPlayerBot {
public:
    // `At` is the earliest start, not an appointment: drags go in list order, so one waits for
    // those before it even if its own time has passed.
    struct Drag {
        double At = 0.0;  // seconds of game time
        std::vector<std::string> Cells;
    };

    explicit ScriptedBot(std::vector<Drag> drags) : _drags(std::move(drags)) {}

    void Think(BotBoard& board) override {
        if (_next >= _drags.size() || board.Clock.GameTime() < _drags[_next].At) return;
        // The outer loop goes by name so that the points follow the order of the drag, not that of
        // the map. A name that no cell has adds no point.
        std::vector<glm::vec2> points;
        for (const std::string& name : _drags[_next].Cells)
            for (const MapCell* cell : board.Battle.CellContainer().Cells())
                if (MapCellReads::Name(*cell) == name) points.push_back(board.ScreenPoint(*cell));
        // Moves on only once the finger has taken the drag; until then the same drag is offered
        // again at the next Think.
        if (board.Finger.Play(points)) ++_next;
    }

private:
    std::vector<Drag> _drags;
    std::size_t _next = 0;
};

class BattleSessionTest : public ::testing::Test {
protected:
    // Sound and vibration are off, so the tests need no such device.
    static std::unique_ptr<Runtime> HeadlessRuntime() {
        RuntimeOptions options;
        options.Headless = true;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        return Runtime::Create(options);
    }

    // Throws on an unknown name, so a misspelt cell ends the test with its name instead of a null
    // pointer.
    const MapCell& Cell(BattleSession& session, std::string_view name) {
        for (const MapCell* cell : session.CurrentLevel()->CellContainer().Cells())
            if (MapCellReads::Name(*cell) == name) return *cell;
        throw std::runtime_error("no cell " + std::string(name));
    }

    void RunFor(Runtime& runtime, double seconds) {
        // Cuts down to whole steps: a time worth two and a half steps runs two.
        for (int i = 0; i < static_cast<int>(seconds / Time::FixedStep); ++i) runtime.StepOnce();
    }

    testing::ContentCopy _folder;
    // Googletest builds a new fixture object for each test, so a test may change its folder and
    // content without touching another's.
    GameContentLoad _load = GameContentLoader::Load(_folder.Path());
};

// The bot only has the pointer: its drag becomes an order through the selector, which is the
// only one who can send the stack; with the selector not listening the same drag does nothing.
TEST_F(BattleSessionTest, TheBotsDragBecomesAnOrderThroughTheSelection) {
    for (const bool controlled : {true, false}) {
        SCOPED_TRACE(controlled ? "selector listening" : "selector stopped");
        auto runtime = HeadlessRuntime();
        BattleSession session(*runtime, _load.Content, 0, std::make_unique<ScriptedBot>(std::vector<ScriptedBot::Drag>{{0.0, {"home", "mill"}}}));
        // Stopped before the first step, so the selector can't hear any part of the drag.
        if (!controlled) session.Selector().FinishControll();
        // Kept only to compare addresses, never to look inside, so it does no harm if the unit is
        // gone after the run.
        const MutantUnit* before = MapCellReads::CurrentUnit(Cell(session, "home")).Value();
        RunFor(*runtime, 3.0);
        if (controlled) {
            EXPECT_EQ(session.Turns(), 1);
            EXPECT_EQ(MapCellReads::Owner(Cell(session, "mill")).Value(), TeamID::Player);
            EXPECT_NE(MapCellReads::CurrentUnit(Cell(session, "home")).Value(), before);
        } else {
            EXPECT_EQ(session.Turns(), 0);
            EXPECT_EQ(MapCellReads::Owner(Cell(session, "mill")).Value(), TeamID::None);
            EXPECT_EQ(MapCellReads::CurrentUnit(Cell(session, "home")).Value(), before);
        }
    }
}

// A drag from an own cell over another own cell sends both stacks.
TEST_F(BattleSessionTest, ADragOverASecondOwnCellSendsBoth) {
    auto runtime = HeadlessRuntime();
    BattleSession session(*runtime, _load.Content, 0,
                          std::make_unique<ScriptedBot>(std::vector<ScriptedBot::Drag>{
                              {0.0, {"home", "mill"}}, {4.0, {"mill", "home", "camp"}}}));
    // The second drag starts at 4.0 and counts on the mill being the player's by then, which the
    // assertion makes sure of before going on.
    RunFor(*runtime, 4.0);
    ASSERT_EQ(MapCellReads::Owner(Cell(session, "mill")).Value(), TeamID::Player);
    // Half a second has to be enough for the drag to be played, yet short enough that both stacks
    // are still on their way. The second drag counts as one turn although it sends two stacks: 1 +
    // 1 = 2.
    RunFor(*runtime, 0.5);
    EXPECT_EQ(session.Turns(), 2);
    int marching = 0;
    // Adds 1 for each unit that meets all three conditions, so 2 means that the stacks of both the
    // mill and the home cell are heading for the camp.
    for (const MutantUnit* unit : session.CurrentLevel()->UnitsContainer().Mutants())
        marching += unit->Owner() == TeamID::Player && unit->State() == UnitState::Move &&
                    unit->AttackTargetCell() == &Cell(session, "camp");
    EXPECT_EQ(marching, 2);
}

TEST_F(BattleSessionTest, TheGreedyBotWinsTheFixtureLevels) {
    for (int level : {0, 1}) {
        // No bot is named, so the request's default one plays.
        BattleRequest request;
        request.LevelIndex = level;
        request.TimeLimit = 300.0;
        const BattleResult result = HeadlessBattle::Play(_load.Content, request);
        EXPECT_EQ(result.Outcome, BattleOutcome::Won) << result.Line();
        EXPECT_GT(result.Turns, 0);
    }
}

TEST_F(BattleSessionTest, TheSameSeedPlaysTheSameBattle) {
    BattleRequest request;
    request.LevelIndex = 1;
    request.Seed = 7;
    const std::string first = HeadlessBattle::Play(_load.Content, request).Line();
    // Comparing whole lines covers everything the result prints. The check below makes sure that
    // the two equal lines also tell of the battle asked for, and of a win.
    EXPECT_EQ(HeadlessBattle::Play(_load.Content, request).Line(), first);
    EXPECT_NE(first.find("level=1 name=behind_the_wall seed=7 result=won"), std::string::npos) << first;
}

TEST_F(BattleSessionTest, ABattleNotDecidedInTimeIsUndecided) {
    BattleRequest request;
    request.Bot = "idle";
    request.TimeLimit = 5.0;
    const BattleResult result = HeadlessBattle::Play(_load.Content, request);
    EXPECT_EQ(result.Outcome, BattleOutcome::Undecided);
    // Game time moves in steps, so the end may lie slightly off the limit.
    EXPECT_NEAR(result.GameTime, 5.0, 0.05);
    EXPECT_EQ(result.Turns, 0);
}

TEST_F(BattleSessionTest, AnUnknownBotPlaysNothing) {
    // Has to exist before the battle is played, or the message would be missed.
    LogCapture log;
    BattleRequest request;
    request.Bot = "clever";
    const BattleResult result = HeadlessBattle::Play(_load.Content, request);
    EXPECT_EQ(result.Outcome, BattleOutcome::Undecided);
    EXPECT_TRUE(log.Contains("There is no bot called 'clever'"));
}

struct BattleBonusCase {
    const char* Name;
    nlohmann::json Candidate;
    // Holds for the run with bonuses; without them the stack is expected to stay at 10.
    int HomeAfter;     // the player's stack once the bonus was taken
    bool CampFrozen;   // the enemy cell is held
};

class BattleSessionBonuses : public BattleSessionTest, public ::testing::WithParamInterface<BattleBonusCase> {
protected:
    // The first fixture level, where nothing grows and the enemy sleeps, offering one bonus.
    void OfferOnTheFirstLevel(const nlohmann::json& candidate) {
        const std::filesystem::path file = _folder.Path() / "levels" / "level_01.json";
        nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
        // Growth and attacks are put off to 500 seconds, far beyond the 21 the test plays, so that
        // only the bonus can change the home stack.
        for (auto& [team, rules] : level["rules"].items()) rules["growthInterval"] = 500.0;
        level["enemies"]["Enemy_1"]["minMaxAttackInterval"] = {500.0, 500.0};
        level["bonuses"] = {{"bonusDuration", 10.0}, {"candidates", {candidate}}};
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the loader reads it.
        std::ofstream(file) << level.dump();
        _load = GameContentLoader::Load(_folder.Path());
        ASSERT_TRUE(_load.IsValid()) << _load.Problems.front();
    }
};

// A lone battle offers the level's bonuses only when asked for, and then the bot takes each one
// at once, with no advert to watch: a bonus on a cell by a tap on it, one of the whole map by the
// window's button.
TEST_P(BattleSessionBonuses, AreOfferedAndTakenOnlyWhenAskedFor) {
    const BattleBonusCase& c = GetParam();
    OfferOnTheFirstLevel(c.Candidate);
    for (const bool bonuses : {true, false}) {
        SCOPED_TRACE(bonuses ? "with bonuses" : "without");
        auto runtime = HeadlessRuntime();
        BattleSessionHooks hooks;
        hooks.Bonuses = bonuses;
        hooks.ContentDir = _folder.Path().string();
        // The idle bot gives no orders, so a change on the cells can't come from a drag.
        BattleSession session(*runtime, _load.Content, 0, std::make_unique<IdleBot>(), std::move(hooks));
        // The freeze lasts 30 seconds, longer than the whole run, so whenever it is taken it still
        // holds at the end.
        RunFor(*runtime, 21.0);
        // The growth bonus brings the stack from 10 to 20; the freeze leaves it at 10.
        EXPECT_EQ(MapCellReads::CurrentUnit(Cell(session, "home")).Value()->Power.Value(), bonuses ? c.HomeAfter : 10);
        EXPECT_EQ(!MapCellReads::CanAttack(Cell(session, "camp")), bonuses && c.CampFrozen);
        // Without bonuses the count is empty rather than 0, which keeps "not offered" apart from
        // "none taken"; the result line then leaves the count out too.
        EXPECT_EQ(session.Result().BonusesTaken, bonuses ? std::optional<int>(1) : std::nullopt);
        EXPECT_EQ(session.Result().Line().ends_with(" bonuses=1"), bonuses) << session.Result().Line();
    }
}

// The last argument names each test after its case, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BattleSessionBonuses,
    ::testing::Values(BattleBonusCase{"GrowthOnTheHomeCell", {{"type", "Multiply"}, {"unitsCount", 10}}, 20, false},
                      BattleBonusCase{"FreezeThroughTheWindow",
                                      {{"type", "Freeze"}, {"enemyPowerAdvantageFactor", 1.0}, {"bonusDuration", 30.0}},
                                      10,
                                      true}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace cf
