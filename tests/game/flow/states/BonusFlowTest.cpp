#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusExecutor.h"
#include "game/bonuses/GlobalBonusViews.h"
#include "game/bonuses/LevelBonuses.h"
#include "game/flow/DVR.h"
#include "game/flow/states/FlowFixture.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/units/MutantUnit.h"

namespace cf::testing {
namespace {

using nlohmann::json;

// A one-level catalogue in a folder of its own: "home" (the player's, 25), "spare" (the
// player's, 4), "camp" and "fort" (the enemy's, of the given powers). Nothing grows and the
// enemy never moves on its own, so only the bonuses change the stacks.
class BonusLevelFiles {
public:
    BonusLevelFiles(const json& bonuses, int camp, int fort) {
        _dir = std::filesystem::temp_directory_path() /
               ("cellfront_bonus_" + std::to_string(::getpid()) + "_" + std::to_string(_count++));
        std::filesystem::create_directories(_dir);
        const json level = {
            {"name", "bonus field"},
            {"marchingSpeed", 4.0},
            {"camera", {0.0, 12.0, -7.0}},
            {"rules",
             {{"None", {{"growthInterval", 500.0}, {"growthPower", 0}, {"maxPower", 100}}},
              {"Player", {{"growthInterval", 500.0}, {"growthPower", 1}, {"maxPower", 100}}},
              {"Enemy_1", {{"growthInterval", 500.0}, {"growthPower", 1}, {"maxPower", 100}}}}},
            {"cells",
             {CellAt("home", -4.0, 0.0, "Player", 25), CellAt("spare", -4.0, 4.0, "Player", 4),
              CellAt("camp", 4.0, 0.0, "Enemy_1", camp), CellAt("fort", 4.0, 4.0, "Enemy_1", fort)}},
            {"enemies", {{"Enemy_1", {{"minMaxAttackInterval", {500.0, 500.0}}, {"allowedAttackPlayerTurn", 0}}}}},
            {"bonuses", bonuses}};
        std::ofstream(_dir / "level.json") << level.dump();
        const json catalogue = {{"testIndex", -1},
                                {"storages", {{{"name", "bonus"}, {"levels", {"level.json"}}}}},
                                {"rewards", {40}}};
        std::ofstream(_dir / "levels.json") << catalogue.dump();
    }
    ~BonusLevelFiles() { std::filesystem::remove_all(_dir); }

    std::string Catalogue() const { return (_dir / "levels.json").string(); }

private:
    static json CellAt(const char* name, double x, double z, const char* team, int power) {
        return {{"name", name}, {"position", {x, z}}, {"hitRadius", 1.0}, {"triggerRadius", 1.4}, {"team", team}, {"power", power}};
    }

    static inline int _count = 0;
    std::filesystem::path _dir;
};

json Schedule(json candidates) { return {{"bonusDuration", 10.0}, {"candidates", std::move(candidates)}}; }

struct BonusWorld : BonusLevelFiles, FlowWorld {
    BonusWorld(const json& bonuses, int camp = 20, int fort = 5, bool adverts = true)
        : BonusLevelFiles(bonuses, camp, fort), FlowWorld(FlowOptions{.Adverts = adverts, .Levels = Catalogue()}) {
        Start();
        EXPECT_EQ(State(), "GameState");
        game->Bonuses().Events().Subscribe([this](const BonusEvent& event) { events.push_back(event); }).AddTo(lifetime);
    }

    LevelBonuses& Schedule() { return *game->Bonuses().CurrentBonuses(); }
    BaseBonusView* Current() { return Schedule().CurrentBonus(); }
    std::int32_t Power(std::string_view cell) { return Cell(cell).CurrentUnit().Value()->Power.Value(); }

    // Game seconds from now on at which bonuses appeared, within `seconds`.
    std::vector<double> SpawnTimes(double seconds) {
        std::vector<double> times;
        const double start = Clocks().Now(Clock::Game);
        Disposable spawned = Schedule().BonusSpawned().Subscribe(
            [&](const SpawnedBonus&) { times.push_back(Clocks().Now(Clock::Game) - start); });
        RunFor(seconds);
        return times;
    }

    // Taps the cell the current bonus lies on, watches the simulated video to its end and
    // closes it.
    void TakeByTappingItsCell() {
        ASSERT_NE(Current(), nullptr);
        ASSERT_NE(Current()->Cell(), nullptr);
        Tap(ScreenPoint(*Current()->Cell()));
        WatchAdvert();
    }

    int Count(BonusEvent::Kind kind) const {
        int count = 0;
        for (const BonusEvent& event : events) count += event.What == kind;
        return count;
    }

    std::vector<BonusEvent> events;
    Lifetime lifetime;
};

const json GROWTH = {{"type", "Multiply"}, {"unitsCount", 10}};

struct IntervalCase {
    double Mod;
    std::vector<double> Expected;  // spawn times within 150 s
};

class BonusSchedule : public ::testing::TestWithParam<IntervalCase> {};

// The first attempt 20 s in, then every RW_INTERVAL_MOD x 30 s after each appearance.
TEST_P(BonusSchedule, AttemptsAt20SecondsThenEveryInterval) {
    ScopedValue mod(DVR::RW_INTERVAL_MOD, GetParam().Mod);
    BonusWorld world(Schedule({GROWTH}));
    const std::vector<double> times = world.SpawnTimes(150.0);
    ASSERT_EQ(times.size(), GetParam().Expected.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], GetParam().Expected[i], 0.05) << i;
}

INSTANTIATE_TEST_SUITE_P(Intervals, BonusSchedule,
                         ::testing::Values(IntervalCase{1.0, {20.0, 50.0, 80.0, 110.0, 140.0}},
                                           IntervalCase{2.0, {20.0, 80.0, 140.0}}));

// No video ready at 20 s: nothing can spawn, and the schedule is over for the level.
TEST(BonusFlowTest, NoCandidateAtTheFirstAttemptEndsTheSchedule) {
    BonusWorld world(Schedule({GROWTH}), 20, 5, false);
    EXPECT_TRUE(world.SpawnTimes(100.0).empty());
}

// With both spawnable the earlier candidate always wins; the later one only while the earlier
// cannot (no enemy stack is big enough for the bomb).
TEST(BonusFlowTest, TheFirstSpawnableCandidateInOrderWins) {
    const json bomb = {{"type", "Bomb"}, {"requiredUnitsCount", 20}};
    BonusWorld bombFirst(Schedule({bomb, GROWTH}), 20);
    bombFirst.RunFor(20.1);
    ASSERT_NE(bombFirst.Current(), nullptr);
    EXPECT_EQ(bombFirst.Current()->Type(), BonusType::Bomb);
    BonusWorld noTarget(Schedule({bomb, GROWTH}), 19, 5);
    noTarget.RunFor(20.1);
    ASSERT_NE(noTarget.Current(), nullptr);
    EXPECT_EQ(noTarget.Current()->Type(), BonusType::Multiply);
}

struct BombCase {
    int Camp;
    bool Bombed;
};

class BombThreshold : public ::testing::TestWithParam<BombCase> {};

TEST_P(BombThreshold, LandsOnlyOnAStackOfTheRequiredSize) {
    BonusWorld world(Schedule({{{"type", "Bomb"}, {"requiredUnitsCount", 20}}}), GetParam().Camp, 5);
    world.RunFor(20.1);
    EXPECT_EQ(world.Current() != nullptr, GetParam().Bombed);
    if (GetParam().Bombed) {
        EXPECT_EQ(world.Current()->Cell(), &world.Cell("camp"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BombThreshold, ::testing::Values(BombCase{19, false}, BombCase{20, true}));

// A tap on the bomb's cell asks for the video; once it was watched the stack is 0 and still
// the enemy's, the cell may attack again, and one analytics event is sent.
TEST(BonusFlowTest, ABombTakenThroughItsVideoEmptiesTheEnemyStack) {
    BonusWorld world(Schedule({{{"type", "Bomb"}, {"requiredUnitsCount", 20}}}), 20, 5);
    std::vector<std::string> design;
    Disposable analytics = world.game->Analytic().Sent().Subscribe([&](const AnalyticsEvent& event) {
        if (event.Kind == AnalyticsEventKind::Design && event.Name.starts_with("Reward:")) design.push_back(event.Name);
    });
    world.RunFor(20.1);
    MapCell& camp = world.Cell("camp");
    EXPECT_FALSE(camp.CanAttack);
    world.TakeByTappingItsCell();
    EXPECT_EQ(world.Power("camp"), 0);
    EXPECT_EQ(camp.Owner().Value(), TeamID::Enemy_1);
    EXPECT_TRUE(camp.CanAttack);
    EXPECT_EQ(camp.CurrentBonus(), nullptr);
    EXPECT_EQ(design, std::vector<std::string>{"Reward:Bomb:0"});
    EXPECT_EQ(world.Count(BonusEvent::Kind::Taken), 1);
}

TEST(BonusFlowTest, ABombedCellTakenByThePlayerLosesItsBombAndMayAttackAgain) {
    BonusWorld world(Schedule({{{"type", "Bomb"}, {"requiredUnitsCount", 5}}}), 4, 5);
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    world.RunFor(20.1);
    ASSERT_NE(world.Current(), nullptr);
    MapCell& bombed = *world.Current()->Cell();
    ASSERT_EQ(&bombed, &world.Cell("fort")) << "only the fort is small enough for the player to take";
    world.Cell("home").Attack(bombed);
    world.RunFor(4.0);
    ASSERT_EQ(bombed.Owner().Value(), TeamID::Player);
    EXPECT_EQ(world.Current(), nullptr);
    EXPECT_EQ(bombed.CurrentBonus(), nullptr);
    EXPECT_TRUE(bombed.CanAttack);
    EXPECT_EQ(world.Count(BonusEvent::Kind::Expired), 1);
}

// Growth lands on the player's strongest stack and adds its units; a tap on a cell without a
// bonus asks for nothing.
TEST(BonusFlowTest, GrowthAddsItsUnitsToThePlayersStrongestStack) {
    BonusWorld world(Schedule({GROWTH}));
    world.RunFor(20.1);
    ASSERT_NE(world.Current(), nullptr);
    EXPECT_EQ(world.Current()->Cell(), &world.Cell("home"));
    world.Tap(world.ScreenPoint(world.Cell("camp")));
    EXPECT_FALSE(world.game->HeadsUpDisplay().AdOverlay->IsShowing());
    world.TakeByTappingItsCell();
    EXPECT_EQ(world.Power("home"), 35);
}

TEST(BonusFlowTest, GrowthGoesWhenThePlayerLosesItsCell) {
    BonusWorld world(Schedule({GROWTH}), 60, 5);
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    world.RunFor(20.1);
    ASSERT_NE(world.Current(), nullptr);
    world.Cell("camp").Attack(world.Cell("home"));
    world.RunFor(4.0);
    ASSERT_NE(world.Cell("home").Owner().Value(), TeamID::Player);
    EXPECT_EQ(world.Current(), nullptr);
    EXPECT_EQ(world.Count(BonusEvent::Kind::Expired), 1);
}

// An offer on the map lasts the level's bonus duration.
TEST(BonusFlowTest, AnUntakenBonusOnTheMapExpiresAfterItsDuration) {
    BonusWorld world(Schedule({GROWTH}));
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    world.RunFor(20.1);
    ASSERT_NE(world.Current(), nullptr);
    world.RunFor(9.5);
    EXPECT_NE(world.Current(), nullptr);
    world.RunFor(1.5);
    EXPECT_EQ(world.Current(), nullptr);
    EXPECT_EQ(world.Count(BonusEvent::Kind::Expired), 1);
}

struct PoisonCase {
    std::int32_t Power;
    std::int32_t Left;
};

TEST(PoisonBonus, KeepsTheTruncatedShareOfEachStack) {
    for (const PoisonCase c : {PoisonCase{9, 4}, PoisonCase{1, 0}, PoisonCase{0, 0}, PoisonCase{100000, 50000}})
        EXPECT_EQ(PoisonBonusView::Poisoned(c.Power, 0.5f), c.Left) << c.Power;
}

struct AdvantageCase {
    int Enemy;
    bool Spawns;
};

class GlobalAdvantage : public ::testing::TestWithParam<AdvantageCase> {};

// P = 25 + 4 - 9 = 20 after the spare's stack is moved; 1.5 x 20 = 30 <= E.
TEST_P(GlobalAdvantage, NeedsTheEnemiesThatManyTimesAsStrong) {
    const json freeze = {{"type", "Freeze"}, {"enemyPowerAdvantageFactor", 1.5}, {"bonusDuration", 8.0}};
    BonusWorld world(Schedule({freeze}), GetParam().Enemy - 5, 5);
    world.Cell("home").CurrentUnit().Value()->Power.SetValue(16);
    world.RunFor(20.1);
    EXPECT_EQ(world.Current() != nullptr, GetParam().Spawns);
}

INSTANTIATE_TEST_SUITE_P(Boundary, GlobalAdvantage, ::testing::Values(AdvantageCase{30, true}, AdvantageCase{29, false}));

}  // namespace
}  // namespace cf::testing
