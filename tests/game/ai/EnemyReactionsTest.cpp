/*
 * Tests how enemy teams answer a released player order with counter-attacks, dodges and defences,
 * and how weak stacks are thrown away on an interval. A test sets its chances, plays a level of a
 * few cells, releases an order and advances past the fixed delay, then compares the logged
 * decision lines. The DVR variables have to be set before Play. Many cases sit right at a power
 * limit, so a change from "at least" to "more than" in a rule would show up.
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
using ::testing::UnorderedElementsAre;

// Reactions with fixed delays (counter-attack 1 s, dodge and defend 0.5 s), every chance 0
// unless a test sets its list, and turn loops too slow to get in the way.
class EnemyReactionsTest : public AiBattleTest {
protected:
    // Runs before the test body, so a test can raise the chance it needs before it calls Play.
    EnemyReactionsTest() {
        FixReactionDelays();
        DVR::COUNTER_ATTACK = "0";
        DVR::DODGE_PROBABILITY = "0";
        DVR::DEFEND_PROBABILITY = "0";
    }

    // Turns are 1000 s apart, far beyond the 70.1 s that the longest test here plays. Enemy_3 is
    // left out and so has no settings.
    static nlohmann::json Sleepy() {
        return {{"Enemy_1", AiEnemy(1000, 1000)}, {"Enemy_2", AiEnemy(1000, 1000)}};
    }
};

TEST_F(EnemyReactionsTest, OnlyAReleasedOrderWithATargetStartsReactions) {
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 5}, {"e1", 3, 0, TeamID::Enemy_1, 5}}, Sleepy()));
    // Baselines are taken after Play, as starting the level may itself use draws and start
    // routines.
    const std::size_t before = random.Drawn();
    const std::size_t routines = scheduler.RoutineCount();

    // An order without a target must use no draw and start no routine.
    Release("p1", "");
    EXPECT_EQ(random.Drawn(), before);
    EXPECT_EQ(scheduler.RoutineCount(), routines);

    Selection().StartSelection(&Cell("p1"), glm::vec3(0.0f));  // pressing is no order yet
    Selection().UpdateTargetCell(&Cell("e1"), glm::vec3(0.0f));
    EXPECT_EQ(random.Drawn(), before);
    Selection().FinishSelection(nullptr);
    EXPECT_EQ(random.Drawn(), before + 5);  // three counter-attacks, a dodge and a defence wait
}

// Powers of the hunting enemy cell and of the player's cell, whether a wall stands between them,
// and whether an attack is expected.
struct PreyCase {
    int HunterPower;
    int PreyPower;
    bool Walled;
    bool Attacked;
};

class CounterAttackPreyTest : public EnemyReactionsTest, public ::testing::WithParamInterface<PreyCase> {};

TEST_P(CounterAttackPreyTest, HuntsOnlyStrictlyWeakerPlayerCellsItCanReach) {
    DVR::COUNTER_ATTACK = "1";
    const PreyCase& c = GetParam();
    nlohmann::json walls = nlohmann::json::array();
    // The wall stands at x = 1, halfway between the hunter at x = 0 and the prey at x = 2, and
    // crosses the straight line between them.
    if (c.Walled) walls.push_back(AiWall(1.0f, -1.0f, 1.0f, 1.0f));
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, c.HunterPower}, {"p1", 2, 0, TeamID::Player, c.PreyPower},
                  {"n1", 2, 5, TeamID::None, 1}},
                 Sleepy(), walls));
    // The order goes to the neutral cell, so e1 is not under attack and a line can come only from
    // the hunt for p1. Looking at 0.9 s and again at 1.1 s puts the 1 s delay between the two
    // checks.
    Release("p1", "n1");
    Advance(0.9);
    EXPECT_THAT(EnemyLines(), IsEmpty());
    Advance(0.2);
    if (c.Attacked)
        EXPECT_THAT(EnemyLines(), ElementsAre(Line("COUNTERATTACK", "e1", "p1")));
    else
        EXPECT_THAT(EnemyLines(), IsEmpty());
}

// A hunter of 10 attacks 9 but not 10 or 12. The walled prey has a power of just 3, so the blocked
// path alone must hold the hunter back.
INSTANTIATE_TEST_SUITE_P(Powers, CounterAttackPreyTest,
                         ::testing::Values(PreyCase{10, 9, false, true}, PreyCase{10, 10, false, false},
                                           PreyCase{10, 12, false, false}, PreyCase{10, 3, true, false}));

TEST_F(EnemyReactionsTest, EveryTeamWithSettingsCounterAttacksForItselfEvenForANeutralTarget) {
    // Dodging and defending are switched on too, to show that an order against a neutral cell
    // causes neither.
    DVR::COUNTER_ATTACK = "1";
    DVR::DODGE_PROBABILITY = "1";
    DVR::DEFEND_PROBABILITY = "1";
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 2},
                  {"e1", 3, 0, TeamID::Enemy_1, 10},
                  {"e2", -3, 0, TeamID::Enemy_2, 10},
                  {"e3", 0, 3, TeamID::Enemy_3, 10},  // no settings: it never reacts
                  {"n1", 0, -3, TeamID::None, 1}},
                 Sleepy()));
    Release("p1", "n1");
    Advance(1.1);
    // Both teams wait the same 1 s, so the test doesn't depend on which of them is logged first.
    EXPECT_THAT(EnemyLines(), UnorderedElementsAre(Line("COUNTERATTACK", "e1", "p1"), Line("COUNTERATTACK", "e2", "p1")));
}

// An attack by p1 on e1, with e2 behind it as the neighbour that can take in or help the defender.
struct ThreatCase {
    const char* Name;
    bool Dodge;          // which of the two chances is 1 (the other is 0)
    int AttackPower;     // the player's stack
    int DefenderPower;   // the attacked enemy stack
    int SupporterPower;  // its neighbour of the same team
    std::vector<std::string> Expected;  // "DODGE" or "DEFEND" when it happens
};

class ThreatTest : public EnemyReactionsTest, public ::testing::WithParamInterface<ThreatCase> {};

TEST_P(ThreatTest, AnAttackAtLeastAsStrongAsTheStackIsAnsweredByItsTeam) {
    const ThreatCase& c = GetParam();
    DVR::DODGE_PROBABILITY = c.Dodge ? "1" : "0";
    DVR::DEFEND_PROBABILITY = c.Dodge ? "0" : "1";
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, c.AttackPower},
                  {"e1", 3, 0, TeamID::Enemy_1, c.DefenderPower},
                  {"e2", 6, 0, TeamID::Enemy_1, c.SupporterPower}},
                 Sleepy()));
    Release("p1", "e1");
    Advance(0.6);
    std::vector<std::string> expected;
    // The two answers run in opposite directions: a dodge moves e1's stack to e2, a defence brings
    // e2's stack to e1.
    for (const std::string& kind : c.Expected)
        expected.push_back(kind == "DODGE" ? Line("DODGE", "e1", "e2") : Line("DEFEND", "e2", "e1"));
    EXPECT_EQ(EnemyLines(), expected);
}

// An attack of 10 on 10 counts as a threat, 9 on 10 does not, whatever the supporter has. Against
// 12, a defender of 9 needs 3 more: a supporter of 3 comes, since 9 + 3 = 12, while one of 2
// stays, since 9 + 2 = 11.
INSTANTIATE_TEST_SUITE_P(
    Powers, ThreatTest,
    ::testing::Values(ThreatCase{"EqualPowerIsDodged", true, 10, 10, 1, {"DODGE"}},
                      ThreatCase{"AWeakerAttackIsNotDodged", true, 9, 10, 1, {}},
                      ThreatCase{"ASupporterThatMakesUpTheDifferenceDefends", false, 12, 9, 3, {"DEFEND"}},
                      ThreatCase{"ASupporterTooWeakStaysHome", false, 12, 9, 2, {}},
                      ThreatCase{"AWeakerAttackIsNotDefended", false, 9, 10, 5, {}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(EnemyReactionsTest, ADodgeIgnoresTheAttackFlagAndLeavesAStackOfPowerZero) {
    DVR::DODGE_PROBABILITY = "1";
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 10}, {"e1", 3, 0, TeamID::Enemy_1, 8}, {"e2", 6, 0, TeamID::Enemy_1, 1}},
                 Sleepy()));
    // The flag is cleared on both cells, so neither sender nor receiver may attack, and the dodge
    // must happen all the same.
    Cell("e1").CanAttack = false;
    Cell("e2").CanAttack = false;
    Release("p1", "e1");
    Advance(0.6);
    EXPECT_THAT(EnemyLines(), ElementsAre(Line("DODGE", "e1", "e2")));
    EXPECT_EQ(Cell("e1").CurrentUnit().Value()->Power.Value(), 0);
}

TEST_F(EnemyReactionsTest, ACellTakenBeforeTheDelayIsNeitherDodgedNorDefendedAndDrawsNoChance) {
    DVR::DODGE_PROBABILITY = "1";
    DVR::DEFEND_PROBABILITY = "1";
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 10}, {"e1", 3, 0, TeamID::Enemy_1, 5}, {"e2", 6, 0, TeamID::Enemy_1, 9}},
                 Sleepy()));
    Release("p1", "e1");
    // The cell changes hands during the 0.5 s wait. Without that, both reactions would apply: 10
    // beats e1's 5, and 5 + 9 = 14 is enough for a defence.
    Capture("e1", TeamID::Player, 5);
    // Counted after the release, so draws made when the order was given don't matter and a later
    // chance draw would be seen.
    const std::size_t drawn = random.Drawn();
    Advance(0.6);
    EXPECT_THAT(EnemyLines(), IsEmpty());
    EXPECT_EQ(random.Drawn(), drawn);
}

TEST_F(EnemyReactionsTest, AnInterstitialDropsTheCounterAttackChanceWhenSwitchedOn) {
    DVR::COUNTER_ATTACK = "1";
    DVR::COUNTER_ATTACK_INT_OFF = true;
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}, {"n1", 2, 5, TeamID::None, 1}},
                 Sleepy()));
    EXPECT_FLOAT_EQ(AI().CounterAttackPercent().Value(), 1.0f);
    // Reports an interstitial while the level is running; the percentage must drop at once,
    // without a new build. A hunter of 10 against 3 would otherwise attack, so the silence below
    // comes from the dropped chance.
    intersitialShowing.OnNext(Unit{});
    EXPECT_FLOAT_EQ(AI().CounterAttackPercent().Value(), 0.0f);  // the authored default
    Release("p1", "n1");
    Advance(1.1);
    EXPECT_THAT(EnemyLines(), IsEmpty());
}

TEST_F(EnemyReactionsTest, PendingReactionsEndWithTheLevel) {
    DVR::COUNTER_ATTACK = "1";
    DVR::DODGE_PROBABILITY = "1";
    Play(AiLevel({{"p1", 0, 0, TeamID::Player, 3}, {"e1", 3, 0, TeamID::Enemy_1, 3}, {"e2", 6, 0, TeamID::Enemy_1, 9}},
                 Sleepy()));
    Release("p1", "e1");
    // Ends the level while the reactions are still waiting. The 2 s that follow run past both the
    // 0.5 s and the 1 s delay, so a routine that outlived the level would have had time to log a
    // line.
    Discard();
    Advance(2.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
}

// The suicide interval in seconds, the power of the player's cell facing an enemy stack of 2, and
// whether the stack is thrown.
struct SuicideCase {
    double Interval;
    int StrongerPower;
    bool Happens;
};

class SuicideTest : public EnemyReactionsTest, public ::testing::WithParamInterface<SuicideCase> {};

TEST_P(SuicideTest, AWeakEnemyStackIsThrownAtAStrongerCellOnTheInterval) {
    DVR::SUICIDE_INTERVAL = GetParam().Interval;
    Play(AiLevel({{"e1", 0, 0, TeamID::Enemy_1, 2}, {"p1", 2, 0, TeamID::Player, GetParam().StrongerPower}}, Sleepy()));
    // Stops just short of the 10 s interval; the next 0.2 s carry the battle past it.
    Advance(9.9);
    EXPECT_THAT(EnemyLines(), IsEmpty());
    Advance(0.2);
    if (GetParam().Happens) {
        EXPECT_THAT(EnemyLines(), ElementsAre(Line("SUICIDE", "e1", "p1")));
        return;
    }
    // Another 60 s cover several more intervals of 10 s, so a suicide that was merely late would
    // still be caught.
    Advance(60.0);
    EXPECT_THAT(EnemyLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Intervals, SuicideTest,
                         ::testing::Values(SuicideCase{10.0, 20, true},
                                           SuicideCase{10.0, 2, false},  // only strictly stronger cells
                                           SuicideCase{0.0, 20, false},  // 0 or less: switched off
                                           SuicideCase{-5.0, 20, false}));

}  // namespace
}  // namespace cf
