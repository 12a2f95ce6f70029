/*
 * Plays small hand-built maps through the enemy turn loop and compares the lines it logs with the
 * expected ones. A test sets the static DVR values and any scripted draws first, because the loops
 * start, and draw their first wait, inside Play. Advance then runs the clock forward, and
 * EnemyLines returns what the teams have logged so far. Since turns come at known times, the
 * number of seconds advanced decides how many turns a test sees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiBattleFixture.h"
#include "game/flow/DVR.h"
#include "game/map/MapCell.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turn loops on small maps along the x axis. Every turn wait is 1 s unless a test says
// otherwise, and the player is never spared by chance (STOP_ATTACK "0") unless a test says so.
class EnemyTurnLoopTest : public AiBattleTest {
protected:
    // Runs before each test body, so a test that needs sparing can still set its own list ahead of
    // Play.
    EnemyTurnLoopTest() { DVR::STOP_ATTACK = "0"; }

    // Equal bounds leave nothing to the wait's draw: turn 0 comes at 1 s, turn 1 at 2 s, and so
    // on. The argument is the number of opening turns in which the player is left out.
    static nlohmann::json OneEnemy(int allowedAttackPlayerTurn = 0) {
        return {{"Enemy_1", AiEnemy(1.0f, 1.0f, allowedAttackPlayerTurn)}};
    }
};

TEST_F(EnemyTurnLoopTest, WritesTheTurnLineWithColouredCells) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, OneEnemy()));
    Advance(1.0);
    // The text is spelt out in full here, while later tests build it with Line. The cell name
    // appears in upper case and the colour follows the cell's team.
    EXPECT_THAT(EnemyLines(), ElementsAre("<b>◘ ENEMY TURN from <color=brown>'E1'</color> to "
                                          "<color=blue>'P1'</color></b>"));
    // The whole stack left and a new one of power 0 stays.
    EXPECT_EQ(Cell("e1").CurrentUnit().Value()->Power.Value(), 0);
}

struct WaitCase {
    float Draw;
    double Seconds;  // when the first turn comes
};

class TurnWaitTest : public EnemyTurnLoopTest, public ::testing::WithParamInterface<WaitCase> {};

// The bounds 2 s and 4 s times the factor 0.5 give a window of 1 s to 2 s. A draw of 0.5 lands in
// the middle: (2 + 0.5 * 2) * 0.5 = 1.5 s.
TEST_P(TurnWaitTest, WaitsWithinTheIntervalTimesTheRemoteFactor) {
    DVR::ATTACK_INTERVAL_FACTOR = 0.5;
    random.Script({GetParam().Draw});  // the first wait is drawn when the loop starts
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}},
                 {{"Enemy_1", AiEnemy(2.0f, 4.0f)}}));
    // Stops two fixed steps short of the due time, then goes three steps on, ending one step past
    // it. That pins the turn from both sides and leaves room for rounding in the summed steps. The
    // next turn is at least 1 s away, so exactly one line is expected.
    Advance(GetParam().Seconds - 2 * Time::FixedStep);
    EXPECT_THAT(EnemyLines(), IsEmpty());
    Advance(3 * Time::FixedStep);
    EXPECT_EQ(EnemyLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Draws, TurnWaitTest,
                         ::testing::Values(WaitCase{0.0f, 1.0}, WaitCase{0.5f, 1.5}, WaitCase{1.0f, 2.0}));

TEST_F(EnemyTurnLoopTest, ProtectedTurnsNeverTargetThePlayerButStillCount) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, OneEnemy(2)));
    Advance(2.0);  // turns 0 and 1: the player is the only target and is left out
    EXPECT_THAT(EnemyLines(), IsEmpty());
    // Turn 2, at 3 s, is the first unprotected one. If turns without a target were not counted,
    // the protection would still hold here and no line would appear.
    Advance(1.0);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("TURN", "e1", "p1")));
}

struct SpareCase {
    std::vector<AiCell> Cells;
    bool Attacked;
};

class StopAttackTest : public EnemyTurnLoopTest, public ::testing::WithParamInterface<SpareCase> {};

// The comparison is by number of cells, not by power: 1 against 1 and 2 against 1 spare the
// player, 1 against 2 attacks. Chance 1 removes the luck from the result.
TEST_P(StopAttackTest, ATeamAtLeastAsBigAsThePlayerSparesItAtChanceOne) {
    DVR::STOP_ATTACK = "1,1,1,1,1,1,1,0";  // the default: 1 on level index 0
    Play(AiLevel(GetParam().Cells, OneEnemy()));
    Advance(3.0);
    EXPECT_EQ(!EnemyLines().empty(), GetParam().Attacked);
}

INSTANTIATE_TEST_SUITE_P(
    CellCounts, StopAttackTest,
    ::testing::Values(
        SpareCase{{{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, false},
        SpareCase{{{"e1", 0, 0, TeamID::Enemy_1, 10}, {"e2", 0, 2, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}},
                  false},
        SpareCase{{{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}, {"p2", 4, 0, TeamID::Player, 3}},
                  true}));

// The three nearest are a, b and c at distances 1, 2 and 3 with powers 5, 3 and 3. The lowest
// power is shared by b and c, and b is nearer. As c is listed before b, the order of the list
// cannot be what decides.
TEST_F(EnemyTurnLoopTest, AttacksTheWeakestOfTheThreeNearestAndTheNearerOfEquals) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10},
                  {"far", 4, 0, TeamID::None, 1},  // weakest, but fourth nearest
                  {"c", 3, 0, TeamID::None, 3},
                  {"a", 1, 0, TeamID::None, 5},
                  {"b", 2, 0, TeamID::None, 3}},
                 OneEnemy()));
    Advance(1.0);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("TURN", "e1", "b")));
}

// The wall at x = 0.5 cuts the way to "near", which is both closer and weaker than p1 (1 against
// 20). The way to p1 runs along the other axis and stays free.
TEST_F(EnemyTurnLoopTest, NeverSendsAlongABlockedPath) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"near", 1, 0, TeamID::None, 1}, {"p1", 0, 6, TeamID::Player, 20}},
                 OneEnemy(), {AiWall(0.5f, -1.0f, 0.5f, 1.0f)}));
    Advance(1.0);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("TURN", "e1", "p1")));
}

TEST_F(EnemyTurnLoopTest, WithoutATargetATeamGathersOnlyWithTwoReachableFriends) {
    const std::vector<AiCell> two = {{"e1", 0, 0, TeamID::Enemy_1, 5}, {"e2", 0, 2, TeamID::Enemy_1, 5},
                                     {"p1", 9, 0, TeamID::Player, 1}};
    // Stands between the team and p1 at x = 9, so the player's cell is out of reach in both maps.
    const nlohmann::json wall = {AiWall(5.0f, -10.0f, 5.0f, 10.0f)};
    Play(AiLevel(two, OneEnemy(), wall));
    Advance(2.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
    // Both maps are played on one fixture, so the first level and its routines have to go before
    // the second starts.
    Discard();

    std::vector<AiCell> three = two;
    three.push_back({"e3", 0, 4, TeamID::Enemy_1, 5});
    Play(AiLevel(three, OneEnemy(), wall));
    Advance(1.0);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("TURN", "e1", "e2")));
}

struct MoverCase {
    const char* Name;
    // A plain function pointer, so the case lambdas cannot capture and get the battle as an
    // argument. It acts on live cells and therefore runs after Play, but before the first turn is
    // due.
    void (*Hold)(AiBattle&);
};

class UnreadyMoverTest : public EnemyTurnLoopTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(UnreadyMoverTest, SendsNothingFromACellThatCannotMove) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, OneEnemy()));
    GetParam().Hold(*this);
    Advance(3.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
    EXPECT_EQ(Cell("e1").CurrentUnit().Value()->Power.Value(), 10);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Movers, UnreadyMoverTest,
                         ::testing::Values(MoverCase{"CanAttackOff", [](AiBattle& b) { b.Cell("e1").CanAttack = false; }},
                                           MoverCase{"Busy", [](AiBattle& b) { b.Busy("e1"); }}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(EnemyTurnLoopTest, AStackOfPowerZeroStaysButTheTurnIsLogged) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 0}, {"n1", 2, 0, TeamID::None, 3}}, OneEnemy()));
    // Kept to compare by address: a stack that was sent is replaced by a new one of power 0, so
    // the power alone could not show that this one stayed.
    const MutantUnit* stack = Cell("e1").CurrentUnit().Value();
    Advance(1.0);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("TURN", "e1", "n1")));
    EXPECT_EQ(Cell("e1").CurrentUnit().Value(), stack);
}

TEST_F(EnemyTurnLoopTest, ATeamThatLostItsLastCellNeverActsAgain) {
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, OneEnemy()));
    Capture("e1", TeamID::Player, 30);
    Advance(1.0);
    // The team keeps its entry after losing its last cell; only its routine ends.
    ASSERT_EQ(AI().Enemies().size(), 1u);
    EXPECT_FALSE(AI().Enemies()[0].second.Routine.IsRunning());

    Capture("p1", TeamID::Enemy_1, 30);  // one of its stacks takes a cell later
    Advance(5.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
}

// Enemy_2 comes first because e2 precedes e1 in the level, although the settings name Enemy_1
// first. Its second cell e2b adds no second entry, and Enemy_3 has settings but no cell, so it
// gets none.
TEST_F(EnemyTurnLoopTest, LoopsRunForTheTeamsOnTheMapInTheOrderTheyFirstOccur) {
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 3},
                  {"e2", 2, 0, TeamID::Enemy_2, 10},
                  {"n1", 4, 0, TeamID::None, 3},
                  {"e1", 6, 0, TeamID::Enemy_1, 10},
                  {"e2b", 8, 0, TeamID::Enemy_2, 10}},
                 {{"Enemy_1", AiEnemy(1, 1)}, {"Enemy_2", AiEnemy(1, 1)}, {"Enemy_3", AiEnemy(1, 1)}}));
    ASSERT_EQ(AI().Enemies().size(), 2u);
    EXPECT_EQ(AI().Enemies()[0].first, TeamID::Enemy_2);
    EXPECT_EQ(AI().Enemies()[1].first, TeamID::Enemy_1);
}

TEST_F(EnemyTurnLoopTest, ATeamWithoutSettingsNeverMovesWhileTheOthersPlay) {
    Play(AiLevel({{"e2", 0, 0, TeamID::Enemy_2, 10}, {"e1", 0, 5, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}},
                 OneEnemy()));
    EXPECT_TRUE(Logged("Enemy_2 owns cells but has no enemy settings; it never moves"));
    EXPECT_FALSE(AI().Enemies()[0].second.Routine.IsRunning());
    Advance(1.0);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("TURN", "e1", "p1")));
}

TEST_F(EnemyTurnLoopTest, AMapWithoutEnemiesRunsNoLoopAndTheReactionsFindNothing) {
    DVR::SUICIDE_INTERVAL = 1.0;
    // With the counter-attack chance at 1, the silence after the release comes from the lack of
    // enemy teams, not from an unlucky draw.
    DVR::COUNTER_ATTACK = "1";
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 10}, {"n1", 2, 0, TeamID::None, 3}}, nlohmann::json::object()));
    EXPECT_TRUE(AI().Enemies().empty());
    Release("p1", "n1");
    Advance(5.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
}

TEST_F(EnemyTurnLoopTest, DiscardingTheLevelStopsEveryEnemyRoutine) {
    DVR::SUICIDE_INTERVAL = 5.0;
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, OneEnemy()));
    Release("p1", "e1");
    // Shows that routines were running, without which the zero after Discard would prove nothing.
    EXPECT_GT(scheduler.RoutineCount(), 0u);
    Discard();
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
    Advance(10.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
}

// A minute of three enemies on one map, played twice from the same seed.
std::vector<std::string> PlaySeeded(std::uint64_t seed) {
    // A new battle for each call, so no cells, clock or log carry over between the two runs.
    AiBattle battle;
    DVR::STOP_ATTACK = "0.3";
    DVR::SUICIDE_INTERVAL = 20.0;
    // Replaces the scripted draws with the engine's generator. This and the reseeding come before
    // Play, since the first waits are drawn there.
    battle.enemyRandom = &battle.engineSource;
    battle.engineRandom.Reseed(seed);
    battle.Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 12},
                         {"n1", 2, 0, TeamID::None, 4},
                         {"e2", 4, 0, TeamID::Enemy_2, 12},
                         {"n2", 2, 2, TeamID::None, 6},
                         {"p1", 0, 4, TeamID::Player, 8},
                         {"e3", 4, 4, TeamID::Enemy_3, 12}},
                        {{"Enemy_1", AiEnemy(1, 3)}, {"Enemy_2", AiEnemy(1, 3)}, {"Enemy_3", AiEnemy(1, 3)}}));
    battle.Advance(60.0);
    return battle.EnemyLines();
}

TEST(EnemyDeterminismTest, TheSameSeedPlaysTheSameGame) {
    const std::vector<std::string> first = PlaySeeded(7);
    // Makes sure that the comparison below is not between two empty or nearly empty games.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(PlaySeeded(7), first);
}

}  // namespace
}  // namespace cf
