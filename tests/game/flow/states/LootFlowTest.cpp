#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/loot/LevelLoot.h"
#include "game/economy/loot/LevelLootActivator.h"
#include "game/economy/loot/LootViews.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/GameStorage.h"
#include "game/map/presentation/LootFigure.h"

namespace cf::testing {
namespace {

// The loot level (flow_loot.json, reward 35): loot of every kind on neutral cells of power 3,
// each paying half the reward and, but for "flying", showing no coins, so it pays the moment
// its opening calls for the coins. The player's "home" (30) and "spare" (100) take them; the
// enemy's "raider" (60) takes them from the player or first.
struct LootWorld : FlowWorld {
    explicit LootWorld(std::int32_t minReward = 0)
        : FlowWorld(FlowOptions{.Levels = "flow_loot_levels.json", .LootMinReward = minReward}) {
        Start();
        EXPECT_EQ(State(), "GameState");
        game->LootActivator().Paid().Subscribe([this](const LootPaid& paid) { payments.push_back(paid); }).AddTo(lifetime);
    }

    // Marches `from`'s whole stack on `to` and plays until `to` belongs to `team`.
    void Take(std::string_view from, std::string_view to, TeamID team) {
        Cell(from).Attack(Cell(to));
        for (int i = 0; i < 60 * 10 && Cell(to).Owner().Value() != team; ++i) Frame();
        ASSERT_EQ(Cell(to).Owner().Value(), team) << from << " did not take " << to;
    }

    std::int32_t Coins() { return game->Storage().Coins.Value(); }
    LevelLoot& LootOn(std::string_view cell) {
        SceneObject& object = Cell(cell).Object();
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (auto* loot = object.GetChild(i).GetComponent<LevelLoot>()) return *loot;
        ADD_FAILURE() << "no loot on " << cell;
        return *Cell("chest").Object().GetChild(0).GetComponent<LevelLoot>();
    }

    std::vector<LootPaid> payments;
    Lifetime lifetime;
};

struct RewardCase {
    std::int32_t MinReward;
    std::int32_t Expected;
};

class LootReward : public ::testing::TestWithParam<RewardCase> {};

// Half of 35 is 17 coins, truncated, unless the least reward is more.
TEST_P(LootReward, IsTheLevelsRewardShareOrTheLeastReward) {
    LootWorld world(GetParam().MinReward);
    world.Take("home", "flying", TeamID::Player);
    world.RunFor(5.0);
    ASSERT_EQ(world.payments.size(), 1u);
    EXPECT_EQ(world.payments[0].Cell, "flying");
    EXPECT_EQ(world.payments[0].Coins, GetParam().Expected);
    EXPECT_EQ(world.Coins(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Shares, LootReward, ::testing::Values(RewardCase{0, 17}, RewardCase{20, 20}));

TEST(LevelLootActivator, RewardStaysInRangeForAnyShare) {
    EXPECT_EQ(LevelLootActivator::Reward(0.5f, 35, 0), 17);
    EXPECT_EQ(LevelLootActivator::Reward(10.0f, 2147483647, 0), 2147483647);
    EXPECT_EQ(LevelLootActivator::Reward(0.5f, -35, 3), 3);
}

// The coins shown fly to the counter first; the stored coins grow when they land.
TEST(LootFlowTest, FlyingCoinsArePaidWhenTheyLand) {
    LootWorld world;
    world.Take("home", "flying", TeamID::Player);
    world.RunFor(ChestLootView::CALLBACK_AT + 2.0 * FlowWorld::STEP);
    EXPECT_GT(world.Screens().CoinsSpreader->FlyingCoins(), 0);
    EXPECT_EQ(world.Coins(), 0);
    world.RunFor(5.0);
    EXPECT_EQ(world.Screens().CoinsSpreader->FlyingCoins(), 0);
    EXPECT_EQ(world.Coins(), 17);
}

struct OpeningCase {
    std::string Cell;
    std::optional<float> PaysAfter;  // game seconds from the capture; none: never
    bool GoneAfterwards;             // the object is inactive once the opening is over
};

void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.Cell; }

class LootOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(LootOpening, PaysAtItsViewsMoment) {
    const OpeningCase& c = GetParam();
    LootWorld world;
    world.Take("home", c.Cell, TeamID::Player);
    const double capturedAt = world.Clocks().Now(Clock::Game);
    std::optional<double> paidAt;
    for (int i = 0; i < 60 * 3; ++i) {
        world.Frame();
        if (!paidAt && !world.payments.empty()) paidAt = world.Clocks().Now(Clock::Game);
    }
    EXPECT_TRUE(world.LootOn(c.Cell).IsLooted());
    if (!c.PaysAfter) {
        EXPECT_FALSE(paidAt);
        EXPECT_EQ(world.Coins(), 0);
        return;
    }
    ASSERT_TRUE(paidAt);
    // New tweens start counting on the next frame.
    EXPECT_NEAR(*paidAt - capturedAt, *c.PaysAfter, 2.5 * FlowWorld::STEP);
    EXPECT_EQ(world.Coins(), 17);
    SceneObject& loot = world.LootOn(c.Cell).Owner();
    EXPECT_EQ(loot.ActiveSelf(), !c.GoneAfterwards);
    EXPECT_FLOAT_EQ(loot.LocalScale().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, LootOpening,
    ::testing::Values(OpeningCase{"chest", ChestLootView::CALLBACK_AT, false},
                      OpeningCase{"pouch", PouchLootView::CALLBACK_AT, true},
                      OpeningCase{"coin", DefaultLootView::CALLBACK_AT, true},
                      OpeningCase{"bare", std::nullopt, false}));

TEST(LootFlowTest, TheChestDrawsItselfOpenOnceFound) {
    LootWorld world;
    const LootFigure* figure = world.LootOn("chest").Owner().GetComponent<LootFigure>();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->Open);
    world.Take("home", "chest", TeamID::Player);
    EXPECT_TRUE(figure->Open);
}

TEST(LootFlowTest, AnEnemyCaptureOpensNothingAndThePlayersLaterCaptureDoes) {
    LootWorld world;
    world.Take("raider", "coin", TeamID::Enemy_1);
    world.RunFor(2.0);
    EXPECT_FALSE(world.LootOn("coin").IsLooted());
    EXPECT_TRUE(world.payments.empty());
    world.Take("spare", "coin", TeamID::Player);
    world.RunFor(2.0);
    ASSERT_EQ(world.payments.size(), 1u);
    EXPECT_EQ(world.Coins(), 17);
}

TEST(LootFlowTest, ACellLostAndTakenAgainPaysNoSecondTime) {
    LootWorld world;
    world.Take("home", "chest", TeamID::Player);
    world.RunFor(2.0);
    world.Take("raider", "chest", TeamID::Enemy_1);
    world.Take("spare", "chest", TeamID::Player);
    world.RunFor(3.0);
    EXPECT_EQ(world.payments.size(), 1u);
    EXPECT_EQ(world.Coins(), 17);
}

}  // namespace
}  // namespace cf::testing
