/*
 * Pins down how upgrades, the growth trait, the remote factor and the restart count change growth
 * intervals and start powers. The parameterized tests put levels and factors into storage and
 * customers, then read the interval of a cell or the power of a stack in a small arena. Upgrades
 * and the trait work for the player alone, while the remote factor also slows the enemies. The
 * last tests read the tables directly, at their ends and when they are empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/fixtures/BattleFixture.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/UpgradeType.h"
#include "game/map/MapCell.h"
#include "game/units/GrowthSpeedCustomer.h"
#include "game/units/MutantUnit.h"
#include "game/units/RestartFactor.h"
#include "game/units/RestartGrowFactorConfig.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

struct PeriodCase {
    std::string Team;
    float Interval;    // the team's authored interval
    int UpgradeLevel;  // troop growth; the table takes 0, 0.25, 0.5 s off
    float TraitFactor;
    double RemoteFactor;
    float Expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// PeriodCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PeriodCase& c, std::ostream* out) {
    *out << c.Team << " " << c.Interval << " s, level " << c.UpgradeLevel << ", trait " << c.TraitFactor << ", F "
         << c.RemoteFactor;
}

class GrowthPeriod : public BattleTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(GrowthPeriod, FollowsTheUpgradeTheTraitAndTheRemoteFactorWithAFloor) {
    const PeriodCase& c = GetParam();
    testing::ScopedValue factor(DVR::GROWTH_SPEED_FACTOR, c.RemoteFactor);
    storage.UpgradeLevels.SetValue(UpgradeType::TroopsGrowth, c.UpgradeLevel);
    Build(Arena(0.0f, {{"cell", c.Team, 1, 0, 0}}, {c.Interval, 1, 40}), false);
    // The trait is set after the build, so the interval of a cell that already exists must follow
    // it.
    customer.GrowthSpeedCustomer().SetGrowthTraitFactor(c.TraitFactor);
    EXPECT_FLOAT_EQ(Cell("cell").GrowthInterval(), c.Expected);
}

// The expected value is (interval - upgrade) x trait, held at 0.05 or more, and then times the
// remote factor. Level 2 with trait 0.5 gives (1.0 - 0.5) x 0.5 = 0.25. An interval of 0.4 less
// 0.5 falls to the floor of 0.05, and a factor of 3 makes that 0.15, so the floor comes before the
// factor. Level 9 lies beyond the table and takes its last entry, 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, GrowthPeriod,
                         ::testing::Values(PeriodCase{"Player", 1.0f, 0, 1.0f, 1.0, 1.0f},
                                           PeriodCase{"Player", 1.0f, 1, 1.0f, 1.0, 0.75f},
                                           PeriodCase{"Player", 1.0f, 2, 0.5f, 1.0, 0.25f},
                                           PeriodCase{"Player", 1.0f, 9, 1.0f, 1.0, 0.5f},
                                           PeriodCase{"Player", 0.4f, 2, 1.0f, 1.0, 0.05f},
                                           PeriodCase{"Player", 0.4f, 2, 1.0f, 3.0, 0.15f},
                                           PeriodCase{"Enemy_1", 1.0f, 2, 0.5f, 1.0, 1.0f},
                                           PeriodCase{"Enemy_1", 1.0f, 0, 1.0f, 2.0, 2.0f},
                                           PeriodCase{"Enemy_1", 0.01f, 0, 1.0f, 1.0, 0.05f},
                                           PeriodCase{"None", 0.5f, 2, 0.5f, 1.0, 0.5f}));

TEST_F(BattleTest, ARemoteFactorOfTwoMakesEveryTeamGrowHalfAsOften) {
    testing::ScopedValue factor(DVR::GROWTH_SPEED_FACTOR, 2.0);
    Build(Arena(0.0f, {{"home", "Player", 1, 0, 0}, {"camp", "Enemy_1", 1, 5, 0}}, {0.5f, 1, 40}));
    // An interval of 0.5 s times 2 is 1 s, or 60 frames of 1/60 s: after 59 nobody has grown, and
    // the next frame adds one troop to both teams.
    Frames(59);
    EXPECT_EQ(UnitOn("home").Power.Value(), 1);
    EXPECT_EQ(UnitOn("camp").Power.Value(), 1);
    Frame();
    EXPECT_EQ(UnitOn("home").Power.Value(), 2);
    EXPECT_EQ(UnitOn("camp").Power.Value(), 2);
}

struct StartPowerCase {
    int UpgradeLevel;  // start power; the table gives 0, 3, 5.9 troops
    float GrowFactor;
    int PlayerPower;   // from a start power of 10
};

class StartPowers : public BattleTest, public ::testing::WithParamInterface<StartPowerCase> {};

TEST_P(StartPowers, AreTheAuthoredPowerPlusTheUpgradeTimesTheFactorForThePlayerOnly) {
    const StartPowerCase& c = GetParam();
    Level& level = Build(Arena(0.0f, {{"home", "Player", 10, 0, 0}, {"camp", "Enemy_1", 8, 5, 0}}), false);
    // A power of 99 on both stacks shows that the recalculation starts from the authored 10 and 8,
    // not from the present count.
    UnitOn("home").Power.SetValue(99);
    UnitOn("camp").Power.SetValue(99);
    storage.UpgradeLevels.SetValue(UpgradeType::PowerStart, c.UpgradeLevel);
    customer.SetGrowFactor(c.GrowFactor);
    // Reads the level and the factor set just above, so both must be in place before the call.
    customer.RecalculateUnitsPower(level);
    EXPECT_EQ(UnitOn("home").Power.Value(), c.PlayerPower);
    EXPECT_EQ(UnitOn("camp").Power.Value(), 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartPowers,
                         ::testing::Values(StartPowerCase{0, 1.0f, 10}, StartPowerCase{1, 1.0f, 13},
                                           StartPowerCase{1, 1.5f, 19}, StartPowerCase{2, 1.0f, 15},
                                           StartPowerCase{7, 1.0f, 15}, StartPowerCase{0, 0.55f, 5}));

TEST_F(BattleTest, TheStartPowerUpgradeOnAHugeStackStopsAtTheLargestCount) {
    Level& level = Build(Arena(0.0f, {{"home", "Player", std::numeric_limits<std::int32_t>::max(), 0, 0},
                                      {"camp", "Enemy_1", 8, 5, 0}}),
                         false);
    storage.UpgradeLevels.SetValue(UpgradeType::PowerStart, 1);
    customer.RecalculateUnitsPower(level);
    // Adding 3 to the largest int32 would overflow. The bound is loose on purpose of the check:
    // any huge positive count passes, while a wrapped one would be negative.
    EXPECT_GE(UnitOn("home").Power.Value(), std::numeric_limits<std::int32_t>::max() / 2) << "stays huge, not negative";
}

TEST_F(BattleTest, TheUpgradeEffectPlaysOnPlayerCellsOnly) {
    Level& level = Build(Arena(0.0f, {{"home", "Player", 10, 0, 0}, {"camp", "Enemy_1", 8, 5, 0}}), false);
    int home = 0;
    int camp = 0;
    auto a = Cell("home").BonusVFXPlayed().Subscribe([&](Unit) { ++home; });
    auto b = Cell("camp").BonusVFXPlayed().Subscribe([&](Unit) { ++camp; });
    customer.PlayUnitsVFX(level);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(camp, 0);
    customer.LevelStarted();
    EXPECT_FLOAT_EQ(customer.GrowCustomer.PlayerUnitsGrowFactor, 1.0f);
}

TEST_F(BattleTest, TheRestartFactorIsTheFirstStepAtOrAboveTheCountAndTheCountStopsAtTheLast) {
    // Pairs of restart count and factor. Count 2 has no step of its own and takes the one at 3,
    // while 5 lies past the last step and keeps 1.5.
    RestartGrowFactorConfig table({{1, 1.2f}, {3, 1.5f}});
    EXPECT_FLOAT_EQ(table.GetFactor(0), 1.2f);
    EXPECT_FLOAT_EQ(table.GetFactor(1), 1.2f);
    EXPECT_FLOAT_EQ(table.GetFactor(2), 1.5f);
    EXPECT_FLOAT_EQ(table.GetFactor(5), 1.5f);

    RestartFactor restarts(table, storage);
    std::vector<int> counted;
    // Four restarts against a last step of 3: the fourth leaves the stored count where it is.
    for (int i = 0; i < 4; ++i) {
        restarts.Count();
        counted.push_back(storage.RestartGrowFactor.Value());
    }
    EXPECT_EQ(counted, (std::vector<int>{1, 2, 3, 3}));
    // The count must also have reached the preferences; the default of -1 would give away a key
    // that was not written.
    EXPECT_EQ(prefs.GetInt("RESTARTGROWFACTOR", -1), 3);
    EXPECT_FLOAT_EQ(restarts.GetCurrentGrowFactor(), 1.5f);
}

TEST(RestartGrowFactorConfig, AnEmptyTableIsReportedAndGrantsNothing) {
    // The capture has to exist before the lookup that logs.
    LogCapture log;
    EXPECT_FLOAT_EQ(RestartGrowFactorConfig().GetFactor(2), 1.0f);
    EXPECT_TRUE(log.Contains("restart table is empty"));
}

// Levels index the table from 0, so -1 takes the first entry and 99 the third. An empty table
// yields 0 here, where the restart table yields a factor of 1.
TEST(UpgradeStatLevelsConfig, LevelsOutsideTheTableTakeTheNearestEnd) {
    UpgradeStatLevelsConfig table({{1.0f, 10}, {2.0f, 20}, {3.0f, 0}});
    EXPECT_FLOAT_EQ(table.GetData(-1).Value, 1.0f);
    EXPECT_FLOAT_EQ(table.GetData(1).Value, 2.0f);
    EXPECT_FLOAT_EQ(table.GetData(99).Value, 3.0f);
    LogCapture log;
    EXPECT_FLOAT_EQ(UpgradeStatLevelsConfig().GetData(0).Value, 0.0f);
    EXPECT_TRUE(log.Contains("level table is empty"));
}

}  // namespace
}  // namespace cf
