/*
 * Drives single cells through growth, attack and capture, and checks the stack on the cell, the
 * events sent and the sounds played. Levels are built without being started, so a cell grows only
 * after a test starts it or captures it. Growth is tested either frame by frame, with 60 frames to
 * a second of game time, or in one lump for a given number of seconds. The stack on a cell changes
 * with attacks and captures, so tests hold on to the old one by reference and look up the current
 * one by cell name.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/Level.h"
#include "game/map/LoggerHelper.h"
#include "game/map/MapCell.h"
#include "game/map/TeamIDExtensions.h"
#include "game/units/GrowthSpeedCustomer.h"
#include "game/units/MutantFactory.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

// Player cells tick every 0.5 s by 2 up to 40; enemy cells every 1 s.
struct GrowthTest : BattleTest {
    void SetUp() override {
        // Works on a copy of the arena's template, whose rules can then be replaced before the
        // level is built from it.
        auto level = std::make_shared<LevelTemplate>(
            *Arena(0.0f, {{"home", "Player", 10, 0, 0}, {"camp", "Enemy_1", 10, 10, 0}}));
        // In order: the interval in seconds, the growth per tick and the cap.
        level->Rules.Set(TeamID::Player, {0.5f, 2, 40});
        level->Rules.Set(TeamID::Enemy_1, {1.0f, 1, 40});
        Build(level, false);
    }

    // Looks the stack up on each call, so after an attack it returns the new stack and not the one
    // that left.
    MutantUnit& Home() { return UnitOn("home"); }
};

TEST_F(GrowthTest, ATickComesEveryPeriodOfGameTimeFromTheStart) {
    Cell("home").StartCount();
    // Half a second is 30 frames: nothing after 29, 12 at frame 30 and 14 at frame 60. With the
    // time scale at 0 a further 120 frames add nothing, because the period is measured in game
    // time.
    Frames(29);
    EXPECT_EQ(Home().Power.Value(), 10);
    Frame();
    EXPECT_EQ(Home().Power.Value(), 12);
    Frames(30);
    EXPECT_EQ(Home().Power.Value(), 14);
    time.SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(Home().Power.Value(), 14);
}

TEST_F(GrowthTest, GrowthStopsAtTheCapAndNeverLowersAStackAboveIt) {
    Home().Power.SetValue(35);
    Cell("home").GrowthBy(1.5f);  // three ticks of 2
    // 35 plus three ticks of 2 would be 41, so the last tick is cut to the cap. A stack of 60 is
    // already above the cap and keeps its size.
    EXPECT_EQ(Home().Power.Value(), 40);
    Home().Power.SetValue(60);
    Cell("home").GrowthBy(10.0f);
    EXPECT_EQ(Home().Power.Value(), 60);
}

TEST_F(GrowthTest, LumpGrowthCountsWholeRawIntervalsOnly) {
    customer.GrowthSpeedCustomer().SetGrowthTraitFactor(0.1f);  // does not shorten the raw interval
    // 1.4 s holds two whole intervals of 0.5 s, so 10 becomes 14 and the remaining 0.4 s is
    // dropped. Were the factor applied, the interval would be 0.05 s and the stack would reach the
    // cap.
    Cell("home").GrowthBy(1.4f);
    EXPECT_EQ(Home().Power.Value(), 14);
}

TEST_F(GrowthTest, ATickWhileTheStackIsBusyIsLostNotKept) {
    Cell("home").StartCount();
    Home().SetState(UnitState::Merge);
    // The tick of frame 30 falls into the merge and is lost, but the timer runs on. The next one
    // comes at frame 60 and adds 2, not 4.
    Frames(30);
    EXPECT_EQ(Home().Power.Value(), 10);
    Home().SetState(UnitState::Defend);
    Frames(29);
    EXPECT_EQ(Home().Power.Value(), 10);
    Frame();
    EXPECT_EQ(Home().Power.Value(), 12);
}

TEST_F(GrowthTest, ASpeedChangeRestartsRunningTimersEvenWithAnUnchangedValue) {
    Cell("home").StartCount();
    Frames(20);
    // The restart discards the 20 frames already counted. Without it the tick would come at frame
    // 30; with it, it comes 30 frames after the change, at frame 50.
    customer.GrowthSpeedCustomer().SetGrowthTraitFactor(1.0f);
    Frames(29);
    EXPECT_EQ(Home().Power.Value(), 10);
    Frame();
    EXPECT_EQ(Home().Power.Value(), 12);
}

TEST_F(GrowthTest, APausedCellStaysPausedThroughSpeedChanges) {
    Cell("home").StartCount();
    Cell("home").PauseCount();
    // A speed change restarts the timers of counting cells, so it must not wake one that was
    // paused.
    customer.GrowthSpeedCustomer().SetGrowthTraitFactor(0.5f);
    EXPECT_FALSE(Cell("home").IsCounting());
    Frames(120);
    EXPECT_EQ(Home().Power.Value(), 10);
}

TEST_F(GrowthTest, ACaptureRestartsGrowthAtTheNewOwnersInterval) {
    Cell("home").StartCount();
    Frames(10);
    MutantUnit& invader = CurrentLevel().MutantFactory().CreateMutant(TeamID::Enemy_1);
    invader.Power.SetValue(3);
    Cell("home").CaptureCell(invader);
    // The enemy interval of 1 s starts at the capture, so the tick comes after 60 frames and adds
    // 1. The player's old timer would have fired 20 frames after the capture.
    Frames(59);
    EXPECT_EQ(invader.Power.Value(), 3);
    Frame();
    EXPECT_EQ(invader.Power.Value(), 4);
}

TEST_F(GrowthTest, AnAttackWithoutTroopsSendsNothing) {
    MutantUnit& stack = Home();
    stack.Power.SetValue(0);
    Cell("home").Attack(Cell("camp"));
    // The same stack still stands on the cell, and the dispatcher still holds just the two stacks
    // of the map.
    EXPECT_EQ(&Home(), &stack);
    EXPECT_EQ(stack.State(), UnitState::Defend);
    EXPECT_EQ(Dispatcher().Count(), 2u);
}

TEST_F(GrowthTest, AnAttackLeavesAFreshStackOfPowerZeroOnTheCell) {
    MutantUnit& stack = Home();
    int spawned = 0;
    auto vfx = Cell("home").SpawnVFXPlayed().Subscribe([&](Unit) { ++spawned; });
    Cell("home").Attack(Cell("camp"));
    EXPECT_EQ(stack.State(), UnitState::Move);
    EXPECT_EQ(stack.AttackTargetCell(), &Cell("camp"));
    // The whole stack leaves and an empty one of the same team takes its place at once, so a cell
    // has a stack to grow even while its troops are away.
    EXPECT_NE(&Home(), &stack);
    EXPECT_EQ(Home().Power.Value(), 0);
    EXPECT_EQ(Home().Owner(), TeamID::Player);
    EXPECT_EQ(Home().State(), UnitState::Defend);
    EXPECT_EQ(spawned, 1);
}

struct CaptureCase {
    std::string Holder;
    std::string Taker;
    std::vector<std::string> Sounds;
};

// BattleTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in the fixture base class a second time.
class Capture : public BattleTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Capture, SoundsFollowWhetherThePlayerGainsOrLosesTheCell) {
    const CaptureCase& c = GetParam();
    Build(Arena(0.0f, {{"cell", c.Holder, 5, 0, 0}}), false);
    const TeamID taker = TeamIDExtensions::Parse(c.Taker).value();
    MutantUnit& unit = CurrentLevel().MutantFactory().CreateMutant(taker);
    std::vector<std::pair<TeamID, TeamID>> captures;
    std::vector<TeamID> ownersSeen;
    auto watch = events.Captured().Subscribe([&](const CellCaptured& capture) {
        EXPECT_EQ(capture.Cell, &Cell("cell"));
        captures.emplace_back(capture.OldOwner, capture.NewOwner);
        // The owner is read inside the callback because a check after the call could not tell
        // whether the event came before or after the change.
        ownersSeen.push_back(Cell("cell").Owner().Value());
    });
    Cell("cell").CaptureCell(unit);
    const TeamID holder = TeamIDExtensions::Parse(c.Holder).value();
    EXPECT_EQ(captures, (std::vector<std::pair<TeamID, TeamID>>{{holder, taker}}));
    EXPECT_EQ(ownersSeen, std::vector<TeamID>{taker}) << "sent once the cell is the taker's";
    EXPECT_EQ(feedback.Sounds, c.Sounds);
    EXPECT_EQ(Cell("cell").Owner().Value(), taker);
    EXPECT_EQ(&UnitOn("cell"), &unit);
    EXPECT_EQ(unit.OwnCell(), &Cell("cell"));
    // The level was never started, so it is the capture itself that sets growth going.
    EXPECT_TRUE(Cell("cell").IsCounting());
}

// A sound needs the player on exactly one side. Player to Player and enemy to enemy stay silent,
// yet the capture event is still sent for both.
INSTANTIATE_TEST_SUITE_P(Owners, Capture,
                         ::testing::Values(CaptureCase{"None", "Player", {"game_gain"}},
                                           CaptureCase{"Enemy_1", "Player", {"game_gain"}},
                                           CaptureCase{"Player", "Enemy_1", {"game_lose"}},
                                           CaptureCase{"Player", "Player", {}},
                                           CaptureCase{"Enemy_1", "Enemy_2", {}}));

TEST_F(BattleTest, CapturingWithTheStackAlreadyThereChangesNothing) {
    Build(Arena(0.0f, {{"cell", "Enemy_1", 5, 0, 0}}), false);
    std::vector<TeamID> owners;
    auto watch = Cell("cell").Owner().Subscribe([&](TeamID owner) { owners.push_back(owner); });
    int captures = 0;
    auto watchCaptures = events.Captured().Subscribe([&](const CellCaptured&) { ++captures; });
    Cell("cell").CaptureCell(UnitOn("cell"));
    EXPECT_EQ(captures, 0);
    EXPECT_TRUE(feedback.Sounds.empty());
    // The single entry is the current owner, delivered on subscribing; a second one would mean
    // that the owner had been set again.
    EXPECT_EQ(owners, std::vector<TeamID>{TeamID::Enemy_1});
    EXPECT_FALSE(Cell("cell").IsCounting());
}

// A cell copied with its object (a template instantiated) keeps everything authored about it,
// including what was added to the cell's template after the copy was written.
TEST_F(BattleTest, ACopiedCellKeepsAllItsAuthoredValues) {
    auto level = std::make_shared<LevelTemplate>(*Arena(0.0f, {{"home", "Player", 4, 0, 0}, {"camp", "Enemy_1", 7, 5, 2}}));
    CellTemplate& camp = level->Cells[1];
    camp.HitRadius = 1.25f;
    camp.TriggerRadius = 2.5f;
    camp.TriggerAlwaysOn = true;
    camp.Loot = CellLootTemplate{LootViewKind::Pouch, 0.5f, 3};
    Build(level, false);
    SceneObject& copy = scene.Instantiate(Cell("camp").Object());
    const MapCell* copied = copy.GetComponent<MapCell>();
    ASSERT_NE(copied, nullptr);
    // Compares the whole template rather than chosen fields, so a value lost in copying fails here
    // whichever one it is.
    EXPECT_TRUE(copied->Authored() == camp);
    EXPECT_TRUE(Cell("camp").Authored() == camp);
    EXPECT_EQ(copied->StartPower(), 7);
}

TEST_F(BattleTest, CellsAreWrittenInTheirOwnersColourWithTheNameUpperCased) {
    Build(Arena(0.0f, {{"mill", "None", 1, 0, 0}, {"Home_2", "Player", 1, 3, 0}, {"camp", "Enemy_1", 1, 6, 0},
                       {"hill", "Enemy_2", 1, 9, 0}, {"bay", "Enemy_3", 1, 12, 0}}),
          false);
    EXPECT_EQ(LoggerHelper::ColorizeCell(Cell("mill")), "<color=grey>'MILL'</color>");
    EXPECT_EQ(LoggerHelper::ColorizeCell(Cell("Home_2")), "<color=blue>'HOME_2'</color>");
    EXPECT_EQ(LoggerHelper::ColorizeCell(Cell("camp")), "<color=brown>'CAMP'</color>");
    EXPECT_EQ(LoggerHelper::ColorizeCell(Cell("hill")), "<color=#7a6325>'HILL'</color>");
    EXPECT_EQ(LoggerHelper::ColorizeCell(Cell("bay")), "<color=teal>'BAY'</color>");
    // A value outside the named teams gives an empty colour instead of failing.
    EXPECT_EQ(LoggerHelper::TeamColor(static_cast<TeamID>(9)), "");
}

TEST(TeamIDExtensions, EnemiesAreTheThreeEnemyTeamsInOrderAndEachCallStartsAfresh) {
    // Begin and end come from two separate calls, so both calls must refer to the same underlying
    // sequence for this range to be valid.
    std::vector<TeamID> first(TeamIDExtensions::Enemies().begin(), TeamIDExtensions::Enemies().end());
    std::vector<TeamID> second;
    for (TeamID team : TeamIDExtensions::Enemies()) second.push_back(team);
    EXPECT_EQ(first, (std::vector<TeamID>{TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3}));
    EXPECT_EQ(second, first);
    EXPECT_FALSE(TeamIDExtensions::IsEnemy(TeamID::None));
    EXPECT_FALSE(TeamIDExtensions::IsEnemy(TeamID::Player));
    EXPECT_TRUE(TeamIDExtensions::IsEnemy(TeamID::Enemy_3));
    // A number that matches none of the three enemy teams does not count as an enemy.
    EXPECT_FALSE(TeamIDExtensions::IsEnemy(static_cast<TeamID>(5)));
}

}  // namespace
}  // namespace cf
