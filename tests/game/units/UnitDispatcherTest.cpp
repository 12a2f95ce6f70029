/*
 * Checks the dispatcher's pass over the stacks, which runs once a frame and decides who marches,
 * meets, arrives, waits, merges and is removed. Most arenas have a speed of 0 and the tests place
 * stacks by hand, so distance and list order alone settle what the next frame does. A fight is
 * resolved after 15 frames, while a merge jump or a death takes 30. A finished state is acted on
 * by a later pass, which explains counts such as 31 and 17. Owners, powers, sounds and vibrations
 * are then read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/MapCellReads.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

struct DispatcherTest : BattleTest {
    // Sends `from`'s stack towards `to` and puts the marching stack at (x, z) on the ground.
    MutantUnit& Send(std::string_view from, std::string_view to, float x, float z = 0.0f) {
        // Must come before the order: sending leaves a new stack of power 0 on the cell, and
        // UnitOn would return that one.
        MutantUnit& unit = UnitOn(from);
        Attack(from, to);
        unit.Object().SetPosition({x, 0.0f, z});
        return unit;
    }

    // Looks for the address alone, so it also answers for a stack that has left the list.
    bool Listed(const MutantUnit& unit) {
        const auto& listed = Dispatcher().Mutants();
        return std::find(listed.begin(), listed.end(), &unit) != listed.end();
    }
};

struct MeetingCase {
    int MarchingPower;  // the stack that finds the other on its way
    int MetPower;
    bool MarchingSurvives;
    bool MetSurvives;
    int SurvivorPower;
};

class Meeting : public DispatcherTest, public ::testing::WithParamInterface<MeetingCase> {};

TEST_P(Meeting, TheGreaterStackWinsWithTheDifferenceAndEqualStacksBothDie) {
    const MeetingCase& c = GetParam();
    // The cells stand 20 units either side of the meeting place, so neither stack can arrive
    // anywhere and they find just each other.
    Build(Arena(0.0f, {{"west", "Player", c.MarchingPower, -20, 0}, {"east", "Enemy_1", c.MetPower, 20, 0}}));
    MutantUnit& marching = Send("west", "east", 0.0f);
    MutantUnit& met = Send("east", "west", 1.0f);

    Frame();
    EXPECT_EQ(marching.State(), UnitState::Attack);
    EXPECT_EQ(met.State(), UnitState::Attack);
    // One sound for the pair, although two stacks begin to attack.
    EXPECT_EQ(feedback.Sounds, std::vector<std::string>{"game_attack"});
    Frames(14);
    EXPECT_TRUE(feedback.Vibrations.empty());
    Frame();  // 0.25 s: both restored, then resolved
    EXPECT_EQ(feedback.Vibrations, std::vector<HapticPattern>{HapticPattern::HeavyImpact});
    // The winner goes back to marching in the same frame in which the loser starts to die.
    EXPECT_EQ(marching.State(), c.MarchingSurvives ? UnitState::Move : UnitState::Dying);
    EXPECT_EQ(met.State(), c.MetSurvives ? UnitState::Move : UnitState::Dying);
    if (c.MarchingSurvives) {
        EXPECT_EQ(marching.Power.Value(), c.SurvivorPower);
    }
    if (c.MetSurvives) {
        EXPECT_EQ(met.Power.Value(), c.SurvivorPower);
    }

    std::vector<MutantUnit*> removed;
    auto dead = Dispatcher().MutantDead().Subscribe([&](MutantUnit* unit) { removed.push_back(unit); });
    Frames(31);  // dead 0.5 s after the resolution, removed by the next pass
    // 9 against 4 leaves one loser to remove, 7 against 7 leaves two.
    const std::size_t losers = (c.MarchingSurvives ? 0u : 1u) + (c.MetSurvives ? 0u : 1u);
    EXPECT_EQ(removed.size(), losers);
    // A fight on the way does not change the owner of either cell.
    EXPECT_EQ(MapCellReads::Owner(Cell("west")).Value(), TeamID::Player);
    EXPECT_EQ(MapCellReads::Owner(Cell("east")).Value(), TeamID::Enemy_1);
}

// The second and third case mirror each other: 9 - 4 = 5 survives whether the stronger stack finds
// the other or is found by it.
INSTANTIATE_TEST_SUITE_P(Powers, Meeting,
                         ::testing::Values(MeetingCase{7, 7, false, false, 0}, MeetingCase{9, 4, true, false, 5},
                                           MeetingCase{4, 9, false, true, 5}));

struct InterceptionCase {
    std::string First;
    std::string Second;
    float Distance;
    bool Fight;
};

class Interception : public DispatcherTest, public ::testing::WithParamInterface<InterceptionCase> {};

TEST_P(Interception, MarchingStacksOfDifferentTeamsWithinTheRadiusFight) {
    const InterceptionCase& c = GetParam();
    // Both stacks head for the same distant cell of no team, so arriving at it cannot disturb the
    // check.
    Build(Arena(0.0f, {{"a", c.First, 5, -20, 0}, {"b", c.Second, 3, 20, 0}, {"far", "None", 1, 0, 30}}));
    MutantUnit& first = Send("a", "far", 0.0f);
    MutantUnit& second = Send("b", "far", c.Distance);
    Frame();
    const UnitState expected = c.Fight ? UnitState::Attack : UnitState::Move;
    EXPECT_EQ(first.State(), expected);
    EXPECT_EQ(second.State(), expected);
}

// The radius is inclusive here: 1.25 still fights and 1.26 does not. Stacks of one team pass
// through each other even at distance 0.
INSTANTIATE_TEST_SUITE_P(Radius, Interception,
                         ::testing::Values(InterceptionCase{"Player", "Enemy_1", 1.25f, true},
                                           InterceptionCase{"Player", "Enemy_1", 1.26f, false},
                                           InterceptionCase{"Enemy_1", "Enemy_2", 0.5f, true},
                                           InterceptionCase{"Player", "Player", 0.5f, false},
                                           InterceptionCase{"Enemy_2", "Enemy_2", 0.0f, false}));

TEST_F(DispatcherTest, AMarchingStackMeetsTheFirstStackInListOrderNotTheNearest) {
    Build(Arena(0.0f, {{"u", "Player", 5, -20, 0},
                       {"early", "Enemy_1", 3, 20, 0},
                       {"late", "Enemy_1", 3, 20, 5},
                       {"far", "None", 1, 0, 30}}));
    MutantUnit& unit = Send("u", "far", 0.0f);
    // "early" stands at 1.2 and "late" at 0.3, both within reach. The unit takes the first in the
    // list, and a stack already fighting is not free for another, so "late" marches on.
    MutantUnit& early = Send("early", "far", 1.2f);
    MutantUnit& late = Send("late", "far", 0.3f);
    Frame();
    EXPECT_EQ(unit.State(), UnitState::Attack);
    EXPECT_EQ(early.State(), UnitState::Attack);
    EXPECT_EQ(late.State(), UnitState::Move);
}

struct FightCase {
    std::string AttackerTeam;
    int AttackerPower;
    std::string DefenderTeam;
    int DefenderPower;
    TeamID OwnerAfter;
    // Counts the stack that holds the cell after the fight, whichever side it came from.
    int PowerAfter;  // of the cell's stack
    std::vector<std::string> Sounds;
};

class FightAtCell : public DispatcherTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightAtCell, TheWinnerKeepsOrTakesTheCellWithTheDifference) {
    const FightCase& c = GetParam();
    Build(Arena(0.0f, {{"origin", c.AttackerTeam, c.AttackerPower, -20, 0},
                       {"target", c.DefenderTeam, c.DefenderPower, 0, 0}}));
    MutantUnit& defender = UnitOn("target");
    // One unit from the target is within the arrival radius, so the next pass starts the fight.
    MutantUnit& attacker = Send("origin", "target", 1.0f);
    Frame();
    EXPECT_EQ(attacker.State(), UnitState::Attack);
    EXPECT_EQ(defender.State(), UnitState::Attack);
    Frames(15);
    EXPECT_EQ(MapCellReads::Owner(Cell("target")).Value(), c.OwnerAfter);
    // Looked up again, since a winning attacker has become the cell's stack and the defender is
    // then the loser.
    MutantUnit& holder = UnitOn("target");
    EXPECT_EQ(holder.Power.Value(), c.PowerAfter);
    EXPECT_EQ(holder.State(), UnitState::Defend);
    MutantUnit& loser = &holder == &attacker ? defender : attacker;
    EXPECT_EQ(loser.State(), UnitState::Dying);
    EXPECT_EQ(feedback.Sounds, c.Sounds);
    EXPECT_EQ(feedback.Vibrations, std::vector<HapticPattern>{HapticPattern::HeavyImpact});
}

// A tie goes to the defender: 10 against 10 leaves it there with 0, so 11 are needed to take the
// cell with 1. Sounds depend on the player's part: an attack by the player, a cell gained and a
// cell lost have their own, and a fight between two enemy teams is silent. The vibration comes in
// all five cases.
INSTANTIATE_TEST_SUITE_P(
    Powers, FightAtCell,
    ::testing::Values(FightCase{"Player", 10, "Enemy_1", 10, TeamID::Enemy_1, 0, {"game_attack"}},
                      FightCase{"Player", 11, "None", 10, TeamID::Player, 1, {"game_attack", "game_gain"}},
                      FightCase{"Player", 5, "Enemy_1", 9, TeamID::Enemy_1, 4, {"game_attack"}},
                      FightCase{"Enemy_1", 11, "Player", 10, TeamID::Enemy_1, 1, {"game_lose"}},
                      FightCase{"Enemy_2", 8, "Enemy_1", 3, TeamID::Enemy_2, 5, {}}));

struct ArrivalCase {
    float Distance;
    bool Arrives;
};

class Arrival : public DispatcherTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, AStackArrivesOnlyCloserThanTheRadius) {
    Build(Arena(0.0f, {{"origin", "Player", 5, -20, 0}, {"target", "Enemy_1", 3, 0, 0}}));
    MutantUnit& attacker = Send("origin", "target", GetParam().Distance);
    Frame();
    EXPECT_EQ(attacker.State(), GetParam().Arrives ? UnitState::Attack : UnitState::Move);
}

// Unlike a meeting on the way, arrival excludes the radius itself: at exactly 1.25 the stack is
// still marching.
INSTANTIATE_TEST_SUITE_P(Radius, Arrival, ::testing::Values(ArrivalCase{1.25f, false}, ArrivalCase{1.24f, true}));

TEST_F(DispatcherTest, ASecondFriendlyArrivalWaitsForTheFirstMergeThenMerges) {
    Build(Arena(0.0f, {{"a", "Player", 4, -20, 0}, {"b", "Player", 6, 20, 0}, {"hub", "Player", 10, 0, 0}}));
    MutantUnit& hub = UnitOn("hub");
    // Both stacks are in reach in the same pass. The first finds the hub defending and merges,
    // which makes the hub busy by the time the second is handled.
    MutantUnit& first = Send("a", "hub", -1.0f);
    MutantUnit& second = Send("b", "hub", 1.0f);
    Frame();
    EXPECT_EQ(hub.State(), UnitState::Merge);
    EXPECT_EQ(first.State(), UnitState::Merge);
    EXPECT_EQ(second.State(), UnitState::Wait);
    EXPECT_FALSE(second.Walk().Value());
    Frames(30);  // the first jump is over
    // 10 + 4 = 14; the second stack adds its 6 only after a jump of its own, further down.
    EXPECT_EQ(hub.Power.Value(), 14);
    EXPECT_EQ(hub.State(), UnitState::Defend);
    EXPECT_EQ(first.State(), UnitState::Dead);
    EXPECT_EQ(second.State(), UnitState::Wait);
    Frame();  // the waiting stack sees the receiver defend again
    EXPECT_EQ(second.State(), UnitState::Move);
    // The pass that wakes the waiting stack also removes the dead one.
    EXPECT_FALSE(Listed(first));
    // Waking and merging take two passes: the stack first marches again, and the next pass sees it
    // arrive.
    Frame();
    EXPECT_EQ(second.State(), UnitState::Merge);
    Frames(30);
    EXPECT_EQ(hub.Power.Value(), 20);
    EXPECT_EQ(feedback.Sounds, (std::vector<std::string>{"game_combine", "game_combine"}));
    EXPECT_EQ(feedback.Vibrations, (std::vector<HapticPattern>{HapticPattern::MediumImpact, HapticPattern::MediumImpact}));
}

TEST_F(DispatcherTest, MergingMayTakeAStackBeyondTheGrowthCap) {
    // An interval of 100 s keeps growth out of the test, while the cap of 40 would show if merging
    // respected it: 30 + 30 must give 60.
    Build(Arena(0.0f, {{"a", "Enemy_1", 30, -20, 0}, {"hub", "Enemy_1", 30, 0, 0}}, {100.0f, 1, 40}));
    Send("a", "hub", -1.0f);
    // One frame to arrive and 30 for the jump.
    Frames(31);
    EXPECT_EQ(UnitOn("hub").Power.Value(), 60);
    EXPECT_TRUE(feedback.Sounds.empty());
}

TEST_F(DispatcherTest, AMergeOfHugeStacksStopsAtTheLargestCountInsteadOfTurningNegative) {
    Build(Arena(0.0f, {{"a", "Enemy_1", 30, -20, 0}, {"hub", "Enemy_1", 30, 0, 0}}, {100.0f, 1, 40}));
    UnitOn("a").Power.SetValue(std::numeric_limits<std::int32_t>::max() - 5);
    // The sum is about one and a half times the largest int32, so a plain addition would overflow.
    UnitOn("hub").Power.SetValue(std::numeric_limits<std::int32_t>::max() / 2);
    Send("a", "hub", -1.0f);
    Frames(31);
    EXPECT_EQ(UnitOn("hub").Power.Value(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(DispatcherTest, AStackSentToACellItsTeamTookMeanwhileMergesOnArrival) {
    Build(Arena(0.0f, {{"slow", "Player", 10, -20, 0}, {"fast", "Player", 8, 20, 0}, {"camp", "Enemy_1", 3, 0, 0}}));
    // Placed 20 units off, so that it takes no part while "fast" wins the cell with 8 - 3 = 5.
    MutantUnit& slow = Send("slow", "camp", -20.0f);
    MutantUnit& fast = Send("fast", "camp", 1.0f);
    Frames(16);
    // Assertions that stop the test, as the steps after them make sense only if "fast" now holds
    // the cell.
    ASSERT_EQ(MapCellReads::Owner(Cell("camp")).Value(), TeamID::Player);
    ASSERT_EQ(&UnitOn("camp"), &fast);
    // Placed one unit from the stack now holding the cell, which is within the radius. It arrives
    // as a friend and adds its 10 to the 5.
    slow.Object().SetPosition(fast.Object().Position() + glm::vec3(0.0f, 0.0f, 1.0f));
    Frame();
    EXPECT_EQ(slow.State(), UnitState::Merge);
    Frames(30);
    EXPECT_EQ(fast.Power.Value(), 15);
}

TEST_F(DispatcherTest, AnArrivalAtABusyEnemyWaitsAndFightsOnceTheDefenderIsBack) {
    Build(Arena(0.0f, {{"a", "Player", 4, -20, 0}, {"b", "Player", 5, 20, 0}, {"camp", "Enemy_1", 6, 0, 0}}));
    MutantUnit& first = Send("a", "camp", -1.0f);
    MutantUnit& second = Send("b", "camp", 1.0f);
    Frame();
    EXPECT_EQ(first.State(), UnitState::Attack);
    EXPECT_EQ(second.State(), UnitState::Wait);
    Frames(15);  // the defender won with 2 and defends again
    EXPECT_EQ(UnitOn("camp").Power.Value(), 2);
    // One pass turns waiting into marching, and the next one starts the fight.
    Frames(2);
    EXPECT_EQ(second.State(), UnitState::Attack);
    Frames(15);
    EXPECT_EQ(MapCellReads::Owner(Cell("camp")).Value(), TeamID::Player);
    // The defender kept 6 - 4 = 2 from the first fight, so the second attacker takes the cell with
    // 5 - 2 = 3.
    EXPECT_EQ(UnitOn("camp").Power.Value(), 3);
}

TEST_F(DispatcherTest, DefendersWalkBackToTheirCellAndFaceTheCameraOnceHome) {
    Build(Arena(6.0f, {{"home", "Player", 5, 0, 0}, {"near", "Player", 5, 10, 0}}));
    MutantUnit& away = UnitOn("home");
    away.Object().SetPosition({0.5f, 0.0f, 0.0f});
    MutantUnit& close = UnitOn("near");
    // An offset of 0.005 counts as being home: the stack is not moved the last bit but turned at
    // once.
    close.Object().SetPosition({10.005f, 0.0f, 0.0f});
    Frame();
    EXPECT_NEAR(away.Object().Position().x, 0.4f, 1e-5f);  // 6 units/s for 1/60 s
    EXPECT_NEAR(close.Object().Position().x, 10.005f, 1e-6f);
    EXPECT_NEAR((close.Object().Rotation() * glm::vec3(0, 0, 1)).z, -1.0f, 1e-5f);
    // 0.1 per frame takes the remaining 0.4 in four frames; the turn towards the camera follows in
    // the pass after the arrival.
    Frames(4);
    EXPECT_NEAR(away.Object().Position().x, 0.0f, 1e-6f);
    Frame();
    EXPECT_NEAR((away.Object().Rotation() * glm::vec3(0, 0, 1)).z, -1.0f, 1e-5f);
}

TEST_F(DispatcherTest, StacksCreatedDuringThePassAreHandledInTheSamePass) {
    Build(Arena(0.0f, {{"origin", "Player", 5, -20, 0}, {"target", "Enemy_1", 3, 0, 0}, {"other", "Player", 4, 0, 20}}));
    MutantUnit& attacker = Send("origin", "target", 1.0f);
    // An order given while the pass runs makes a new stack on "other" in that pass.
    auto order = attacker.AttackStarted().Subscribe([&](Unit) { Attack("other", "origin"); });
    // The callback adds a stack to the list while the pass is walking it, so the walk has to cope
    // with a list that grows. The heading along -z below shows that the newcomer was still handled
    // in this frame.
    Frame();
    MutantUnit& fresh = UnitOn("other");
    EXPECT_EQ(fresh.Power.Value(), 0);
    EXPECT_NEAR((fresh.Object().Rotation() * glm::vec3(0, 0, 1)).z, -1.0f, 1e-5f);
}

TEST_F(DispatcherTest, ADeadStackIsAnnouncedAfterItLeftTheList) {
    Build(Arena(0.0f, {{"origin", "Player", 2, -20, 0}, {"target", "Enemy_1", 5, 0, 0}}));
    MutantUnit& attacker = Send("origin", "target", 1.0f);
    int announced = 0;
    auto dead = Dispatcher().MutantDead().Subscribe([&](MutantUnit* unit) {
        ++announced;
        EXPECT_EQ(unit, &attacker);
        EXPECT_FALSE(Listed(*unit));
        EXPECT_EQ(unit->State(), UnitState::Dead) << "still the stack that died, not yet back in its pool";
    });
    // One frame to arrive, 15 to fight and 30 to die. The stack is then dead but not yet
    // announced, as the next pass does that.
    Frames(16 + 30);
    EXPECT_EQ(attacker.State(), UnitState::Dead);
    EXPECT_EQ(announced, 0);
    Frame();
    EXPECT_EQ(announced, 1);
}

TEST_F(DispatcherTest, OnlyThePlayersLiveStacksDance) {
    Build(Arena(0.0f, {{"home", "Player", 5, 0, 0}, {"camp", "Enemy_1", 5, 10, 0}, {"spare", "Player", 5, 0, 10}}));
    // Made to die before the call, so the dance has to pass over a stack of the player's own team
    // as well.
    UnitOn("spare").PlayDead();
    Dispatcher().PlayersDance();
    EXPECT_EQ(UnitOn("home").State(), UnitState::Dance);
    EXPECT_EQ(UnitOn("camp").State(), UnitState::Defend);
    EXPECT_EQ(UnitOn("spare").State(), UnitState::Dying);
}

TEST_F(DispatcherTest, ASecondStartRunsNoSecondPass) {
    Build(Arena(6.0f, {{"home", "Player", 5, 0, 0}, {"camp", "Enemy_1", 5, 10, 0}}));
    // The build has already started the pass. If this call added a second, the stack would walk
    // 0.2 in one frame instead of 0.1.
    Dispatcher().StartControll();
    MutantUnit& marching = UnitOn("home");
    Attack("home", "camp");
    Frame();
    EXPECT_NEAR(marching.Object().Position().x, 0.1f, 1e-5f);
}

TEST_F(DispatcherTest, AStoppedGameClockHoldsMarchingStacksWhereTheyAre) {
    Build(Arena(6.0f, {{"home", "Player", 5, 0, 0}, {"camp", "Enemy_1", 5, 10, 0}}));
    MutantUnit& marching = UnitOn("home");
    Attack("home", "camp");
    Frames(3);
    // Taken after three frames of marching and compared exactly later, so even the smallest step
    // with the clock stopped would show.
    const float x = marching.Object().Position().x;
    time.SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(marching.Object().Position().x, x);
    EXPECT_EQ(marching.State(), UnitState::Move);
}

TEST_F(DispatcherTest, MarchingStacksMeetInTheFirstFrameTheyComeWithinTheRadius) {
    // The target cells lie 50 units out, so the stacks meet long before either could arrive.
    Build(Arena(6.0f, {{"west", "Player", 5, -50, 0}, {"east", "Enemy_1", 3, 50, 0}}));
    MutantUnit& eastbound = Send("west", "east", 0.0f);
    MutantUnit& westbound = Send("east", "west", 10.0f);
    // 0.1 per frame each: after 44 frames they stand 1.2 apart, after 43 frames 1.4.
    Frames(43);
    EXPECT_EQ(eastbound.State(), UnitState::Move);
    Frame();
    EXPECT_EQ(eastbound.State(), UnitState::Attack);
    EXPECT_EQ(westbound.State(), UnitState::Attack);
}

// Stacks strewn at random, some marching, some waiting (they march again in the pass, where the
// stacks after them may meet them) and some not, of three teams, a few pairs far off: one pass
// must pair them exactly as a walk over the whole list in order would.
TEST_F(DispatcherTest, TheNearbySearchPairsStacksAsAWalkOverTheWholeListWould) {
    const char* teams[] = {"Player", "Enemy_1", "Enemy_2"};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random draw(seed);
        std::vector<testing::ArenaCell> cells;
        // The cells stand in a row from x = 1000 on and "far" at -5000, well away from the field
        // where the stacks are put, so no arrival mixes with the meetings.
        for (int i = 0; i < 60; ++i)
            cells.push_back({"c" + std::to_string(i), teams[i % 3], 1 + i % 7, 1000.0f + static_cast<float>(i) * 10, 0});
        cells.push_back({"far", "None", 1, -5000, 0});
        Build(Arena(0.0f, cells));
        for (int i = 0; i < 60; ++i) {
            const std::string name = "c" + std::to_string(i);
            // One draw settles the kind: below 0.2 the stack is sent and then made to wait, from
            // 0.2 to 0.8 it marches, and above that it stays a defender.
            const float kind = draw.Value();
            MutantUnit& unit = UnitOn(name);
            if (kind < 0.8f) Attack(name, "far");
            if (kind < 0.2f) unit.Wait();
            glm::vec3 at(draw.Range(0.0f, 12.0f), 0.0f, draw.Range(0.0f, 12.0f));
            // The last four go far off by parity, 57 and 59 to one side and 56 and 58 to the
            // other, so each still has a possible partner nearby.
            if (i >= 56) at += glm::vec3(i % 2 ? 30000.0f : -40000.0f, 0.0f, 25000.0f);
            unit.Object().SetPosition(at);
        }
        const auto& listed = Dispatcher().Mutants();
        // Starts from the real states and is changed in place, so what an early stack does is seen
        // by the later ones, as in the pass itself. The list also holds the new stacks left on the
        // cells by the orders.
        std::vector<UnitState> expected;
        for (MutantUnit* unit : listed) expected.push_back(unit->State());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            // A waiting stack marches again but looks for no one in this pass; stacks after it in
            // the list can still meet it.
            if (expected[i] == UnitState::Wait) expected[i] = UnitState::Move;
            else if (expected[i] != UnitState::Move) continue;
            else {
                for (std::size_t j = 0; j < listed.size(); ++j) {
                    // A stack already paired counts as attacking and drops out here, so nobody
                    // fights two others at once.
                    if (j == i || expected[j] != UnitState::Move || listed[j]->Owner() == listed[i]->Owner()) continue;
                    if (glm::distance(listed[i]->Object().Position(), listed[j]->Object().Position()) > 1.25f) continue;
                    // The first match in list order ends the search, even if a nearer stack comes
                    // later.
                    expected[i] = expected[j] = UnitState::Attack;
                    break;
                }
            }
        }
        // A copy, because the frame may change the list while `expected` keeps the old order.
        const std::vector<MutantUnit*> before(listed.begin(), listed.end());
        Frame();
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i]->State(), expected[i]) << "seed " << seed;
    }
}

}  // namespace
}  // namespace cf
