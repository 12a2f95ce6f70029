/*
 * Checks how many coins fly for a reward and how they leave, land and report completion. The
 * fixture builds the level-end screens, and Frame and RunFor move time on while OnComplete sets
 * the landed flag. FlyingCoins counts a whole request from its start, including queued coins not
 * yet shown, whereas ActiveCoins sees only the coins present in the scene.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EconomyFixture.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/CoinsSpreaderUI.h"

namespace cf {
namespace {

TEST(CoinsSpreader, OneFlyingCoinPerTwentyFromFiveToTwenty) {
    struct Case {
        int Reward;
        int Coins;
    };
    // The count is the reward divided by 20, rounded down and held between 5 and 20: 119 gives 5,
    // 120 gives 6, 1000 would give 50 and stops at 20, and -60 is raised to 5.
    for (const Case c : {Case{0, 5}, Case{40, 5}, Case{45, 5}, Case{119, 5}, Case{120, 6}, Case{399, 19}, Case{400, 20},
                         Case{1000, 20}, Case{-60, 5}})
        EXPECT_EQ(CoinsSpreaderUI::FlyingCoinsFor(c.Reward), c.Coins) << c.Reward;
}

class CoinsSpreading : public testing::EconomyTest {
protected:
    void SetUp() override { spreader = &BuildScreens().CoinsSpreader; }

    int ActiveCoins() const {
        int active = 0;
        for (std::size_t i = 0; i < spreader->Owner().ChildCount(); ++i) {
            const SceneObject& child = spreader->Owner().GetChild(i);
            if (child.ActiveSelf() && !child.IsDestroyed() && child.Name() == "Coin") ++active;
        }
        return active;
    }

    CoinsSpreaderUI* spreader = nullptr;
    bool landed = false;
};

TEST_F(CoinsSpreading, ABurstLandsEveryCoinAndThenCompletes) {
    spreader->Spread(glm::vec2(360.0f, 900.0f), 8).OnComplete([this] { landed = true; });
    Frame();
    EXPECT_EQ(spreader->FlyingCoins(), 8);
    EXPECT_EQ(ActiveCoins(), 8);
    RunFor(0.2);
    EXPECT_FALSE(landed);
    RunFor(2.0);
    EXPECT_TRUE(landed);
    EXPECT_EQ(spreader->FlyingCoins(), 0);
}

TEST_F(CoinsSpreading, AQueueTricklesOutOverItsDuration) {
    spreader->SpreadQueue(glm::vec2(200.0f, 800.0f), 10, 1.5f).OnComplete([this] { landed = true; });
    Frame();
    EXPECT_EQ(spreader->FlyingCoins(), 10);
    EXPECT_LE(ActiveCoins(), 2);
    // Ten coins over 1.5 seconds means one every 0.15, so about five are out by now. The bounds
    // leave room for frame steps.
    RunFor(0.75);
    EXPECT_GE(ActiveCoins(), 4);
    EXPECT_LE(ActiveCoins(), 7);
    RunFor(0.8);
    EXPECT_EQ(ActiveCoins(), 10);
    EXPECT_FALSE(landed);
    RunFor(2.0);
    EXPECT_TRUE(landed);
    EXPECT_EQ(spreader->FlyingCoins(), 0);
}

TEST_F(CoinsSpreading, AnEmptyQueueStillCompletes) {
    spreader->SpreadQueue(glm::vec2(200.0f, 800.0f), 0, 1.5f).OnComplete([this] { landed = true; });
    RunFor(0.1);
    EXPECT_TRUE(landed);
    EXPECT_EQ(spreader->FlyingCoins(), 0);
}

TEST_F(CoinsSpreading, CoinsFlyOnWhileTheGameStandsStill) {
    // The coins must run on unscaled time, or they would never land here.
    time.SetTimeScale(0.0f);
    spreader->Spread(glm::vec2(360.0f, 900.0f), 5).OnComplete([this] { landed = true; });
    RunFor(2.5);
    EXPECT_TRUE(landed);
}

}  // namespace
}  // namespace cf
