#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/ai/EnemiesAI.h"
#include "game/ai/EnemyDecision.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusExecutor.h"
#include "game/bonuses/GlobalBonusViews.h"
#include "game/bonuses/LevelBonuses.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"
#include "game/flow/DVR.h"
#include "game/fixtures/FlowFixture.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/frontend/services/ExitView.h"
#include "game/map/presentation/BonusFigure.h"
#include "game/units/BattleEvents.h"
#include "game/units/MutantUnit.h"

namespace cf::testing {
namespace {

using nlohmann::json;

// A one-level catalogue in a folder of its own: "home" (the player's, 25), "spare" (the
// player's, 4), "camp" and "fort" (the enemy's, of the given powers). Nothing grows (unless the
// enemy is given a growth interval) and the enemy never moves on its own, so only the bonuses
// change the stacks.
class BonusLevelFiles {
public:
    BonusLevelFiles(const json& bonuses, int camp, int fort, double enemyGrowth = 500.0) {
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
              {"Enemy_1", {{"growthInterval", enemyGrowth}, {"growthPower", 1}, {"maxPower", 100}}}}},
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
    BonusWorld(const json& bonuses, int camp = 20, int fort = 5, bool adverts = true, double enemyGrowth = 500.0)
        : BonusLevelFiles(bonuses, camp, fort, enemyGrowth), FlowWorld(FlowOptions{.Adverts = adverts, .Levels = Catalogue()}) {
        Start();
        EXPECT_EQ(State(), "GameState");
        const BattleEvents& heard = game->Battle();
        heard.BonusesOffered().Subscribe([this](const BonusOffered& e) { Hear(Fate::Spawned, e); }).AddTo(lifetime);
        heard.BonusesTaken().Subscribe([this](const BonusTaken& e) { Hear(Fate::Taken, e); }).AddTo(lifetime);
        heard.BonusesExpired().Subscribe([this](const BonusExpired& e) { Hear(Fate::Expired, e); }).AddTo(lifetime);
        Schedule().BonusDeactivated().Subscribe([this](BaseBonusView* const&) { ++offOffer; }).AddTo(lifetime);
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

    enum class Fate { Spawned, Taken, Expired };
    struct Announced {
        Fate What;
        BonusOffer Offer;
        double GameTime;
    };
    void Hear(Fate what, const BonusOffer& offer) { events.push_back({what, offer, Clocks().Now(Clock::Game)}); }

    int Count(Fate what) const {
        int count = 0;
        for (const auto& event : events) count += event.What == what;
        return count;
    }

    // Presses the bonus window's button with the pointer, then watches the video it asks for.
    void TakeThroughTheWindow() {
        ASSERT_TRUE(game->BonusWindow().IsShown());
        Tap(game->BonusWindow().Parts().TraitButton);
        WatchAdvert();
    }

    std::vector<Announced> events;
    int offOffer = 0;  // announcements on the schedule's own stream
    Lifetime lifetime;
};

const json GROWTH = {{"type", "Multiply"}, {"unitsCount", 10}};
const json FREEZE_FOR_8 = {{"type", "Freeze"}, {"enemyPowerAdvantageFactor", 1.5}, {"bonusDuration", 8.0}};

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
    EXPECT_EQ(world.Count(BonusWorld::Fate::Taken), 1);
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
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), 1);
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
    EXPECT_EQ(std::count(world.feedback.Sounds.begin(), world.feedback.Sounds.end(), "game_evolve"), 1);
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
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), 1);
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
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), 1);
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

// What a global kind, taken through the window, does to the cells while it lasts, and what is
// left of it once it has ended.
struct GlobalKindCase {
    const char* Name;
    json Candidate;
    double EnemyGrowth;  // seconds between the enemy's growth ticks
    double Lasts;        // real seconds the effect lasts once taken
    const char* Sound;   // the clip it plays as it is taken
    std::function<void(BonusWorld&)> WhileOn;
    std::function<void(BonusWorld&)> Ended;
};

class GlobalKindTaken : public ::testing::TestWithParam<GlobalKindCase> {};

template <class T>
T* OnCell(MapCell& cell) {
    return cell.Object().GetComponentInChildren<T>();
}

// The poison clouds lie under the cells' container.
int PoisonClouds(BonusWorld& world) {
    const SceneObject& container = world.CurrentLevel().CellContainer().Owner();
    int count = 0;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        const BonusFigure* figure = container.GetChild(i).GetComponent<BonusFigure>();
        count += figure && figure->GetKind() == BonusFigure::Kind::PoisonCloud ? 1 : 0;
    }
    return count;
}

// The kind appears 20 s in (the enemies are far stronger), the window offers it, the pointer
// presses the window's button, the simulated video is watched to its end: the window closes,
// the effect is on the cells, one take is announced, and once its real time has passed the cells
// are as they were (poison's losses stay: it acts once).
TEST_P(GlobalKindTaken, ThroughTheWindowActsOnTheCellsUntilItEnds) {
    const GlobalKindCase& c = GetParam();
    BonusWorld world(Schedule({c.Candidate}), 60, 30, true, c.EnemyGrowth);
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    std::vector<std::string> design;
    Disposable analytics = world.game->Analytic().Sent().Subscribe([&](const AnalyticsEvent& event) {
        if (event.Kind == AnalyticsEventKind::Design && event.Name.starts_with("Reward:")) design.push_back(event.Name);
    });
    world.RunFor(20.1);
    ASSERT_NE(world.Current(), nullptr);
    EXPECT_EQ(world.Current()->Cell(), nullptr);
    world.TakeThroughTheWindow();
    EXPECT_FALSE(world.game->BonusWindow().IsButtonPressable()) << "the window closes at once";
    EXPECT_EQ(world.Current(), nullptr);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Taken), 1);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), 0);
    EXPECT_EQ(design.size(), 1u) << "one analytics event";
    EXPECT_EQ(std::count(world.feedback.Sounds.begin(), world.feedback.Sounds.end(), c.Sound), 1);
    {
        SCOPED_TRACE("while it lasts");
        c.WhileOn(world);
    }
    world.RunFor(c.Lasts + 0.5);
    {
        SCOPED_TRACE("once it ended");
        c.Ended(world);
    }
    EXPECT_EQ(world.offOffer, 1);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), 0);
    EXPECT_FALSE(world.game->BonusWindow().IsShown());
}

// The advert took 3.5 s of real time from the 8 s of the boost and the freeze.
const std::vector<GlobalKindCase> GLOBAL_KINDS = {
    {"Boost",
     {{"type", "Boost"}, {"enemyPowerAdvantageFactor", 1.5}, {"bonusDuration", 8.0}, {"boostFactor", 0.5}},
     500.0,
     8.0,
     "game_boost",
     [](BonusWorld& world) {
         EXPECT_FLOAT_EQ(world.Cell("home").GrowthInterval(), 250.0f) << "the player's cells grow twice as fast";
         EXPECT_FLOAT_EQ(world.Cell("spare").GrowthInterval(), 250.0f);
         EXPECT_FLOAT_EQ(world.Cell("camp").GrowthInterval(), 500.0f) << "the enemy's do not";
         ASSERT_NE(OnCell<GrowthFieldVFX>(world.Cell("home")), nullptr);
         EXPECT_NE(OnCell<GrowthFieldVFX>(world.Cell("camp")), nullptr) << "every cell has its field, glowing for the player";
     },
     [](BonusWorld& world) {
         EXPECT_FLOAT_EQ(world.Cell("home").GrowthInterval(), 500.0f);
         EXPECT_EQ(OnCell<GrowthFieldVFX>(world.Cell("home")), nullptr);
         EXPECT_EQ(OnCell<GrowthFieldVFX>(world.Cell("camp")), nullptr);
     }},
    {"Freeze",
     {{"type", "Freeze"}, {"enemyPowerAdvantageFactor", 1.5}, {"bonusDuration", 8.0}},
     1.0,
     8.0,
     "game_freeze",
     [](BonusWorld& world) {
         for (const char* enemy : {"camp", "fort"}) {
             SCOPED_TRACE(enemy);
             EXPECT_FALSE(world.Cell(enemy).CanAttack);
             ASSERT_NE(OnCell<FreezeFieldVFX>(world.Cell(enemy)), nullptr);
             EXPECT_TRUE(OnCell<FreezeFieldVFX>(world.Cell(enemy))->IsActive());
         }
         EXPECT_FALSE(OnCell<FreezeFieldVFX>(world.Cell("home"))->IsActive()) << "the player's cells stay free";
         EXPECT_TRUE(world.Cell("home").CanAttack);
         const std::int32_t camp = world.Power("camp");
         world.RunFor(3.0);
         EXPECT_EQ(world.Power("camp"), camp) << "a frozen cell does not grow";
     },
     [](BonusWorld& world) {
         EXPECT_TRUE(world.Cell("camp").CanAttack);
         EXPECT_TRUE(world.Cell("fort").CanAttack);
         EXPECT_EQ(OnCell<FreezeFieldVFX>(world.Cell("camp")), nullptr);
         const std::int32_t camp = world.Power("camp");
         world.RunFor(1.5);
         EXPECT_GT(world.Power("camp"), camp) << "a thawed cell grows again";
     }},
    {"Poison",
     {{"type", "Poison"}, {"enemyPowerAdvantageFactor", 1.5}, {"enemyPowerDecreaseFactor", 0.5}},
     500.0,
     PoisonBonusView::CLOUD_SECONDS,
     "game_poison",
     [](BonusWorld& world) {
         EXPECT_EQ(world.Power("camp"), 30);
         EXPECT_EQ(world.Power("fort"), 15);
         EXPECT_EQ(world.Power("home"), 25) << "the player's stacks are spared";
         EXPECT_EQ(PoisonClouds(world), 2) << "a cloud over each enemy cell";
     },
     [](BonusWorld& world) {
         EXPECT_EQ(world.Power("camp"), 30);
         EXPECT_EQ(PoisonClouds(world), 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, GlobalKindTaken, ::testing::ValuesIn(GLOBAL_KINDS),
                         [](const auto& test) { return std::string(test.param.Name); });

// A freeze lasts its seconds of real time: with the game paused under the exit panel it still
// ends on time, and the enemy's cells thaw.
TEST(BonusFlowTest, AFreezeRunsOutOnRealTimeWhileTheGameIsPaused) {
    BonusWorld world(Schedule({FREEZE_FOR_8}), 60, 30);
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    world.RunFor(20.1);
    world.TakeThroughTheWindow();
    ASSERT_FALSE(world.Cell("camp").CanAttack);
    world.Events().InjectKey("Escape");
    world.Frame();
    ASSERT_EQ(world.Clocks().TimeScale(), 0.0f) << "the exit panel pauses the game";
    const double gameTime = world.Clocks().Now(Clock::Game);
    world.RunFor(8.0);
    EXPECT_EQ(world.Clocks().Now(Clock::Game), gameTime);
    EXPECT_TRUE(world.Cell("camp").CanAttack);
    EXPECT_EQ(OnCell<FreezeFieldVFX>(world.Cell("camp")), nullptr);
    world.Tap(world.game->Exit().CancelButton());
}

// A freeze holds the enemy's turns and counter-attacks, not its stacks: an attacked frozen cell
// still dodges to a neighbour.
TEST(BonusFlowTest, AFrozenEnemyCellStillDodgesAnAttack) {
    ScopedValue dodge(DVR::DODGE_PROBABILITY, std::string("1"));
    ScopedValue counter(DVR::COUNTER_ATTACK, std::string("1"));
    ScopedValue defend(DVR::DEFEND_PROBABILITY, std::string("0"));
    BonusWorld world(Schedule({{{"type", "Freeze"}, {"enemyPowerAdvantageFactor", 1.5}, {"bonusDuration", 30.0}}}), 20, 30);
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    std::vector<EnemyDecisionKind> decisions;
    auto& enemies = dynamic_cast<EnemiesAI&>(*world.CurrentLevel().EnemiesAI());
    Disposable heard = enemies.Decisions().Subscribe([&](const EnemyDecision& d) { decisions.push_back(d.Kind); });
    world.RunFor(20.1);
    world.TakeThroughTheWindow();
    ASSERT_FALSE(world.Cell("camp").CanAttack);
    // The player drags from home to the frozen camp and lets go.
    world.Press(world.ScreenPoint(world.Cell("home")));
    world.Move(world.ScreenPoint(world.Cell("camp")));
    world.Release(world.ScreenPoint(world.Cell("camp")));
    world.RunFor(1.0);
    EXPECT_EQ(decisions, std::vector<EnemyDecisionKind>{EnemyDecisionKind::Dodge}) << "no frozen cell counter-attacks";
    EXPECT_EQ(world.Power("camp"), 0) << "the threatened stack left";
    world.RunFor(3.0);
    EXPECT_EQ(world.Power("fort"), 50) << "it joined the fort";
    EXPECT_EQ(world.Cell("camp").Owner().Value(), TeamID::Player);
    EXPECT_FALSE(OnCell<FreezeFieldVFX>(world.Cell("camp"))->IsActive()) << "taken by the player, it thaws";
}

// A trait offered by the level is announced on the window's panel; its button comes 2.5 s later,
// and a press on it takes the trait through its video, announced as the level's trait.
TEST(BonusFlowTest, ALevelsTraitIsOfferedThroughThePanelThenTheButton) {
    json schedule = Schedule({GROWTH});
    schedule["traitDuration"] = 10.0;
    schedule["traits"] = {{{"type", "Boost"}, {"enemyPowerAdvantageFactor", 0.0}, {"bonusDuration", 8.0}, {"boostFactor", 0.5}}};
    BonusWorld world(schedule);
    world.RunFor(1.0);
    world.CurrentLevel().ExecuteLevelTrait();
    const LevelTraitWindowUI& window = world.game->BonusWindow();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(world.events.size(), 1u);
    EXPECT_TRUE(world.events.front().Offer.Trait);
    world.RunFor(2.3);
    EXPECT_FALSE(window.IsButtonPressable()) << "the panel is still flying in";
    world.RunFor(0.4);
    ASSERT_TRUE(window.IsButtonPressable());
    world.TakeThroughTheWindow();
    EXPECT_FLOAT_EQ(world.Cell("home").GrowthInterval(), 250.0f);
    ASSERT_EQ(world.Count(BonusWorld::Fate::Taken), 1);
    EXPECT_TRUE(world.events.back().Offer.Trait);
}

// A bonus still on offer when the level goes (the player restarts it) expires with it, and the
// window that offered it closes.
TEST(BonusFlowTest, ABonusOnOfferExpiresWithItsLevel) {
    BonusWorld world(Schedule({FREEZE_FOR_8}), 60, 30);
    world.RunFor(20.1);
    ASSERT_TRUE(world.game->BonusWindow().IsButtonPressable());
    world.Tap(world.Screens().RestartButton->Button());
    RestartMenuUI& menu = *world.Screens().RestartMenu;
    ASSERT_TRUE(menu.IsOpen());
    world.RunFor(1.0);
    world.Tap(menu.RestartButton());
    world.RunFor(1.0);
    ASSERT_EQ(world.State(), "GameState");
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), 1);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Taken), 0);
    EXPECT_EQ(world.offOffer, 1);
    EXPECT_FALSE(world.game->BonusWindow().IsShown());
}

// However a bonus goes off offer, the schedule says so once, and it counts as taken or as
// expired, never both.
struct OffOfferCase {
    const char* Name;
    json Candidate;
    int Camp;
    int Fort;
    std::function<void(BonusWorld&)> End;
    BonusWorld::Fate Fate;
};

class BonusOffOffer : public ::testing::TestWithParam<OffOfferCase> {};

TEST_P(BonusOffOffer, IsAnnouncedOnce) {
    const OffOfferCase& c = GetParam();
    BonusWorld world(Schedule({c.Candidate}), c.Camp, c.Fort);
    ScopedValue rules(DVR::RW_INTERVAL_MOD, 100.0);
    world.RunFor(20.1);
    ASSERT_NE(world.Current(), nullptr);
    c.End(world);
    EXPECT_EQ(world.Current(), nullptr);
    EXPECT_EQ(world.offOffer, 1);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Spawned), 1);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Taken), c.Fate == BonusWorld::Fate::Taken ? 1 : 0);
    EXPECT_EQ(world.Count(BonusWorld::Fate::Expired), c.Fate == BonusWorld::Fate::Expired ? 1 : 0);
    world.RunFor(LevelTraitWindowUI::CLOSE_SECONDS + 0.1);
    EXPECT_FALSE(world.game->BonusWindow().IsShown());
}

const json BOMB = {{"type", "Bomb"}, {"requiredUnitsCount", 5}};

INSTANTIATE_TEST_SUITE_P(
    Ways, BonusOffOffer,
    ::testing::Values(
        OffOfferCase{"TheMapOfferTimesOut", GROWTH, 20, 5, [](BonusWorld& w) { w.RunFor(11.0); }, BonusWorld::Fate::Expired},
        OffOfferCase{"TheWindowRimEmpties", FREEZE_FOR_8, 60, 30, [](BonusWorld& w) { w.RunFor(11.0); }, BonusWorld::Fate::Expired},
        OffOfferCase{"ItsCellIsCaptured", BOMB, 4, 5,
                     [](BonusWorld& w) {
                         w.Cell("home").Attack(w.Cell("fort"));
                         w.RunFor(4.0);
                     },
                     BonusWorld::Fate::Expired},
        OffOfferCase{"ItIsTakenOnTheMap", GROWTH, 20, 5, [](BonusWorld& w) { w.TakeByTappingItsCell(); }, BonusWorld::Fate::Taken},
        OffOfferCase{"ItIsTakenInTheWindow", FREEZE_FOR_8, 60, 30, [](BonusWorld& w) { w.TakeThroughTheWindow(); },
                     BonusWorld::Fate::Taken}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace cf::testing
