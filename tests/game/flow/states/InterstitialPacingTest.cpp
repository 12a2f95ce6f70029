#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "game/ads/IntersitialAdDispatcher.h"
#include "game/ads/IntersitialMessageUI.h"
#include "game/ads/ZLAdsManager.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/DVR.h"
#include "game/flow/MonoTimer.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/units/UnitDispatcher.h"

namespace cf::testing {
namespace {

// The game from a stored level index with simulated adverts, in play at once (the first
// levels skip the menu). From index 1 on the level is the flow outpost: the player's base (8)
// against the enemy's tower (12). Cells grow one troop per 100 s, so a compensation of
// 10 x 20 s adds two troops to each player cell.
struct PacingWorld : FlowWorld {
    explicit PacingWorld(int levelIndex)
        : FlowWorld({.StoredLevelIndex = levelIndex, .Adverts = true, .InterGrowthFactor = 20.0f}) {
        Start();
        EXPECT_EQ(State(), "GameState");
        game->IntersitialDispatcher()
            .WindowEvents()
            .Subscribe([this](const IntersitialWindowEvent& event) { windowEvents.push_back(event); })
            .AddTo(lifetime);
        game->AdsManager()
            .AdvertEvents()
            .Subscribe([this](const AdvertEvent& event) {
                if (event.Place == ZLAdsManager::InterWindow && event.Step == AdvertStep::Requested) ++midRequests;
            })
            .AddTo(lifetime);
    }

    IntersitialMessageUI& Message() { return *game->IntersitialDispatcher().IntersitialMessage(); }
    MonoTimer& Countdown() { return game->InterTimer(); }
    AdOverlayUI& Advert() { return *game->HeadsUpDisplay().AdOverlay; }

    // Runs until `done` holds or `seconds` of frames have gone; whether it holds.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double left = seconds; left > 0.0 && !done(); left -= STEP) Frame();
        return done();
    }

    // The advert is watched to its end, as a player would: its close button once it may.
    void WatchAdvert() {
        ASSERT_TRUE(Advert().IsShowing());
        RunFor(Advert().Remaining() + 0.5);
        Tap(Advert().CloseButton());
    }

    std::vector<IntersitialWindowEvent> windowEvents;
    int midRequests = 0;
    Lifetime lifetime;
};

constexpr double COUNTDOWN = 40.0;  // INTS_INTERVAL's default

TEST(InterstitialPacingTest, OnTheSecondLevelTheCountdownRunsOutAndNothingIsShown) {
    PacingWorld world(1);
    world.RunFor(COUNTDOWN + 5.0);
    EXPECT_LE(world.Countdown().TimerDuration(), 0.0f) << "the countdown did run out";
    EXPECT_FALSE(world.Message().IsShown());
    EXPECT_TRUE(world.windowEvents.empty());
    EXPECT_EQ(world.midRequests, 0);
}

// The whole round: the window at the calm moment after the countdown, the advert a second
// later, the close button a second after the advert, the compensation on closing, and the
// countdown starting again.
TEST(InterstitialPacingTest, FromTheThirdLevelTheWindowComesAfterTheCountdownAndPaysTheCompensation) {
    PacingWorld world(2);
    world.RunFor(COUNTDOWN - 1.0);
    EXPECT_FALSE(world.Message().IsShown()) << "not before the countdown has run out";
    ASSERT_TRUE(world.RunUntil([&] { return world.Message().IsShown(); }, 2.0));
    EXPECT_FALSE(world.Message().Button().OwnerActiveSelf()) << "no close button before the advert";
    EXPECT_EQ(world.midRequests, 0);

    world.RunFor(IntersitialAdDispatcher::REQUEST_DELAY + FlowWorld::STEP);
    EXPECT_EQ(world.midRequests, 1);
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f) << "the advert holds the game";
    world.WatchAdvert();
    world.RunFor(IntersitialMessageUI::BUTTON_DELAY + 2 * FlowWorld::STEP);
    ASSERT_TRUE(world.Message().Button().OwnerActiveSelf());

    const int base = world.Cell("base").CurrentUnit().Value()->Power.Value();
    const int tower = world.Cell("tower").CurrentUnit().Value()->Power.Value();
    world.Tap(world.Message().Button());
    EXPECT_FALSE(world.Message().IsShown());
    EXPECT_EQ(world.Cell("base").CurrentUnit().Value()->Power.Value(), base + 2);
    EXPECT_EQ(world.Cell("tower").CurrentUnit().Value()->Power.Value(), tower) << "the enemy gets nothing";
    EXPECT_EQ(world.Clocks().TimeScale(), 1.0f);
    EXPECT_NEAR(world.Countdown().TimerDuration(), COUNTDOWN, 0.1);
    EXPECT_NEAR(world.Countdown().Passed(), 0.0f, 0.05f);

    ASSERT_EQ(world.windowEvents.size(), 2u);
    EXPECT_EQ(world.windowEvents[1].WindowStep, IntersitialWindowEvent::Step::Closed);
    ASSERT_EQ(world.windowEvents[1].Compensation.size(), 1u);
    EXPECT_EQ(world.windowEvents[1].Compensation[0].Cell, "base");
    EXPECT_EQ(world.windowEvents[1].Compensation[0].Units, 2);
}

TEST(InterstitialPacingTest, NoWindowWhileAStackMarchesAndOneWithinASecondOfAllStanding) {
    PacingWorld world(2);
    world.RunFor(COUNTDOWN - 0.5);
    // The base's stack marches on the stronger tower and loses there; the base stays the
    // player's, so the level goes on.
    world.Cell("base").Attack(world.Cell("tower"));
    const auto allStand = [&] {
        for (const MutantUnit* unit : world.CurrentLevel().UnitsContainer().Mutants())
            if (unit->State() != UnitState::Defend && unit->State() != UnitState::Dead &&
                unit->State() != UnitState::Dance)
                return false;
        return true;
    };
    ASSERT_FALSE(allStand());
    while (!allStand()) {
        world.Frame();
        ASSERT_FALSE(world.Message().IsShown()) << "shown while a stack was on the move";
    }
    EXPECT_GT(world.Countdown().TimerDuration(), -100.0f);
    ASSERT_LE(world.Countdown().TimerDuration(), 0.0f) << "the march outlasted the countdown";
    EXPECT_TRUE(world.RunUntil([&] { return world.Message().IsShown(); }, 1.0 + FlowWorld::STEP));
}

// With INTS_WHILE_WINNING off the window waits while the player holds at least half of all
// troops; equal sums count as winning.
TEST(InterstitialPacingTest, WithoutWindowsWhileWinningEqualSumsShowNothing) {
    struct Case {
        int TowerPower;  // the player holds 8
        bool Shown;
    };
    for (const Case& c : {Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.TowerPower);
        ScopedValue whileWinning(DVR::INTS_WHILE_WINNING, false);
        PacingWorld world(2);
        world.Cell("tower").CurrentUnit().Value()->Power.SetValue(c.TowerPower);
        world.RunFor(COUNTDOWN + 3.0);
        EXPECT_EQ(world.Message().IsShown(), c.Shown);
        EXPECT_EQ(world.game->IntersitialDispatcher().IsWaiting(), !c.Shown) << "it keeps testing";
    }
}

TEST(InterstitialPacingTest, WithoutUnitGrowthClosingTheWindowChangesNoCell) {
    ScopedValue unitGrowth(DVR::UNIT_GROWTH, false);
    PacingWorld world(2);
    ASSERT_TRUE(world.RunUntil([&] { return world.Message().IsShown(); }, COUNTDOWN + 1.0));
    world.RunFor(IntersitialAdDispatcher::REQUEST_DELAY + FlowWorld::STEP);
    world.WatchAdvert();
    world.RunFor(IntersitialMessageUI::BUTTON_DELAY + 2 * FlowWorld::STEP);
    const int base = world.Cell("base").CurrentUnit().Value()->Power.Value();
    world.Tap(world.Message().Button());
    EXPECT_FALSE(world.Message().IsShown());
    EXPECT_EQ(world.Cell("base").CurrentUnit().Value()->Power.Value(), base);
    EXPECT_NEAR(world.Countdown().TimerDuration(), COUNTDOWN, 0.1) << "the countdown starts again all the same";
}

// The publisher declines or the advert fails: the window still gets its close button.
TEST(InterstitialPacingTest, WithNoAdvertToShowTheWindowStillCloses) {
    PacingWorld world(2);
    ASSERT_TRUE(world.RunUntil([&] { return world.Message().IsShown(); }, COUNTDOWN + 1.0));
    world.RunFor(IntersitialAdDispatcher::REQUEST_DELAY + FlowWorld::STEP);
    ASSERT_TRUE(world.Advert().IsShowing());
    world.publisher.Ads().CloseAd(std::string(ZLAdsManager::InterWindow));  // broken off: Failed
    world.RunFor(IntersitialMessageUI::BUTTON_DELAY + 3 * FlowWorld::STEP);
    EXPECT_TRUE(world.Message().Button().OwnerActiveSelf());
    world.Tap(world.Message().Button());
    EXPECT_FALSE(world.Message().IsShown());
}

TEST(InterstitialPacingTest, ALevelStartRaisesACountdownWithTenSecondsLeftToForty) {
    PacingWorld world(2);
    world.RunFor(COUNTDOWN - 10.0);
    ASSERT_NEAR(world.Countdown().TimerDuration(), 10.0, 0.1);
    world.Tap(world.Screens().RestartButton->Button());
    ASSERT_EQ(world.State(), "RestartState");
    world.RunFor(1.0);  // the menu pops in
    world.Tap(world.Screens().RestartMenu->RestartButton());
    ASSERT_TRUE(world.RunUntil([&] { return world.State() == "GameState" || world.Advert().IsShowing(); }, 5.0));
    if (world.Advert().IsShowing()) world.WatchAdvert();  // the restart's own interstitial
    ASSERT_TRUE(world.RunUntil([&] { return world.State() == "GameState"; }, 5.0)) << world.State();
    EXPECT_NEAR(world.Countdown().TimerDuration(), COUNTDOWN, 0.1);
}

}  // namespace
}  // namespace cf::testing
