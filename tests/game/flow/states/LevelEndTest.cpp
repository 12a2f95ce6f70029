#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/reactive/Operators.h"
#include "engine/ui/UiButton.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/ads/StatisticsEvent.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/RestartMenuUI.h"
#include "game/economy/SkinWindowUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/economy/WinscreenUI.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/states/LevelendCoinsState.h"
#include "game/flow/states/PreResultState.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/units/MutantUnit.h"

namespace cf::testing {
namespace {

// Runs frames until `state` is current, for at most `seconds`.
bool RunUntil(FlowWorld& world, const std::string& state, double seconds) {
    for (double left = seconds; left > 0.0 && world.State() != state; left -= FlowWorld::STEP) world.Frame();
    return world.State() == state;
}

// Every saved change of the coins and the level index, in the order they were written.
struct SavedChanges {
    explicit SavedChanges(GameStorage& storage) {
        Skip(storage.Coins, 1).Subscribe([this](int coins) { Note("coins", coins); }).AddTo(lifetime);
        Skip(storage.LevelIndex, 1).Subscribe([this](int level) { Note("level", level); }).AddTo(lifetime);
    }
    void Note(const std::string& what, int value) { log.push_back(what + " " + std::to_string(value)); }
    std::vector<std::string> log;
    Lifetime lifetime;
};

// A won level: the units left on the player's cells become coins 1.5 s after the end, then
// the win screen's reward is added, and only then does the level index rise; the next level is
// built from the new index.
TEST(FlowLevelEndTest, TheWonPathAddsTheWinScreenCoinsBeforeTheLevelIndexRises) {
    FlowWorld world;
    world.Start();
    ASSERT_EQ(world.State(), "GameState");
    SavedChanges saved(world.game->Storage());
    int unitsCoins = 0;  // on the player's cells as the level ends
    Disposable won = First(world.CurrentLevel().CompleteChecker().LevelCompleted()).Subscribe([&](bool) {
        for (MapCell* cell : world.CurrentLevel().CellContainer().Cells())
            if (cell->IsPlayerCell()) unitsCoins += cell->CurrentUnit().Value()->Power.Value();
    });
    world.Cell("home").Attack(world.Cell("camp"));
    ASSERT_TRUE(RunUntil(world, "LevelendCoinsState", 20.0));
    EXPECT_EQ(unitsCoins, 20 - 5 + 4) << "home's stack took the camp; the spare cell kept its own";

    world.RunFor(LevelendCoinsState::DRAIN_SECONDS - 2 * FlowWorld::STEP);
    EXPECT_TRUE(saved.log.empty()) << "the units' coins come after the drain";
    EXPECT_EQ(world.Cell("spare").CurrentUnit().Value()->Power.Value(), 0) << "the stacks drained";
    EXPECT_EQ(world.Cell("camp").CurrentUnit().Value()->Power.Value(), 0);
    world.Frames(2);
    ASSERT_EQ(saved.log, (std::vector<std::string>{"coins " + std::to_string(unitsCoins)}));
    ASSERT_TRUE(RunUntil(world, "ResultState", 3.0));

    WinscreenUI& winscreen = *world.Screens().Winscreen;
    ASSERT_TRUE(winscreen.IsShown());
    EXPECT_EQ(winscreen.Data().Reward, 40);
    EXPECT_EQ(winscreen.Data().CurrentLevelIndex, 0);
    world.RunFor(5.0);
    world.Tap(winscreen.DefaultButton());
    ASSERT_TRUE(RunUntil(world, "GameState", 5.0));

    EXPECT_EQ(saved.log, (std::vector<std::string>{"coins " + std::to_string(unitsCoins),
                                                   "coins " + std::to_string(unitsCoins + 40), "level 1"}));
    EXPECT_EQ(world.CurrentLevel().Template().Name, "flow outpost");
    const std::vector<std::string> chain(world.entered.end() - 9, world.entered.end());
    EXPECT_EQ(chain, (std::vector<std::string>{"LevelendCoinsState", "PreResultState", "LevelEndIntersitialState",
                                               "ResultState", "LoadLevelState", "NetworkReachabilityState",
                                               "OfflineEarningState", "MainMenuState", "GameState"}));
}

// The wait after the level's end is made in the frame that decided the level, inside the
// battle's per-frame pass, and still lasts its 1.5 s of frames.
TEST(FlowLevelEndTest, TheWaitAfterTheEndLastsItsTimeInFrames) {
    FlowWorld world;
    world.Start();
    ASSERT_EQ(world.State(), "GameState");
    world.Cell("home").Attack(world.Cell("camp"));
    ASSERT_TRUE(RunUntil(world, "PreResultState", 25.0));
    EXPECT_EQ(world.FrameEntered("PreResultState") - world.FrameEntered("LevelendCoinsState"),
              static_cast<std::uint64_t>(LevelendCoinsState::DRAIN_SECONDS * 60.0f + 0.5f));
}

// Played as a person would with the simulated adverts: the win screen opens under its
// "level_win" interstitial, and the multiplier's video, which can't be ready while that advert is
// open, is offered once it has closed. Watched, it pays the multiplied reward and is reported.
TEST(FlowLevelEndTest, TheWinScreenOffersTheMultiplierOnceItsInterstitialHasClosed) {
    // The third level: the publisher shows no level-end interstitial on the first two. No menu
    // comes between it and the next.
    ScopedValue upgradeStart(DVR::UPGRADE_START, 100.0);
    FlowWorld world({.StoredLevelIndex = 2, .Adverts = true, .Levels = "flow_duels.json"});
    world.Start();
    std::vector<std::string> designEvents;
    Disposable analytics = world.game->Analytic().Sent().Subscribe([&](const AnalyticsEvent& event) {
        if (event.Kind == AnalyticsEventKind::Design) designEvents.push_back(event.Name);
    });
    std::vector<std::string> doubles;
    Disposable statistics = world.game->AdsManager().StatisticsSent().Subscribe([&](const StatisticsEvent& event) {
        if (event.EventId != "self_inGame") return;
        for (const auto& [key, value] : event.Attributes)
            if (key == "double_") doubles.push_back(value);
    });
    world.Cell("home").Attack(world.Cell("camp"));
    ASSERT_TRUE(RunUntil(world, "ResultState", 25.0));

    AdOverlayUI& advert = *world.game->HeadsUpDisplay().AdOverlay;
    ASSERT_TRUE(advert.IsShowing()) << "the level_win interstitial";
    world.RunFor(advert.Remaining() + 0.5);
    world.Tap(advert.CloseButton());
    ASSERT_FALSE(advert.IsShowing());

    WinscreenUI& winscreen = *world.Screens().Winscreen;
    world.RunFor(5.0);
    ASSERT_TRUE(winscreen.RewardAdBar().OwnerActiveSelf()) << "the multiplier is offered";
    ASSERT_TRUE(winscreen.RewardAdBar().Button().IsInteractableInHierarchy());
    world.Tap(winscreen.RewardAdBar().Button());
    ASSERT_TRUE(advert.IsShowing()) << "the multiplier's video";
    world.RunFor(advert.Remaining() + 0.5);
    world.Tap(advert.CloseButton());
    ASSERT_TRUE(RunUntil(world, "GameState", 10.0)) << "the next level";

    EXPECT_EQ(std::count(designEvents.begin(), designEvents.end(), "Reward:WinscreenCoins:2"), 1)
        << ::testing::PrintToString(designEvents);
    EXPECT_EQ(std::count(doubles.begin(), doubles.end(), "1"), 1) << ::testing::PrintToString(doubles);
}

// The skin that the won level awards is offered after the celebration. Taken through its
// video, it is owned and worn from then on and reported; declined, nothing changes. Either way
// the chain goes on to the win screen.
TEST(FlowLevelEndTest, TheRewardSkinIsBoughtOnlyWhenTaken) {
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "declined");
        FlowWorld world({.Adverts = true, .RewardSkin = true});
        world.Start();
        std::vector<std::string> designEvents;
        Disposable analytics = world.game->Analytic().Sent().Subscribe([&](const AnalyticsEvent& event) {
            if (event.Kind == AnalyticsEventKind::Design) designEvents.push_back(event.Name);
        });
        world.Cell("home").Attack(world.Cell("camp"));
        ASSERT_TRUE(RunUntil(world, "PreResultState", 20.0));
        SkinWindowUI& window = *world.Screens().SkinWindow;
        world.RunFor(PreResultState::CELEBRATION_SECONDS + FlowWorld::STEP);
        ASSERT_TRUE(window.IsShown());
        ASSERT_EQ(window.CurrentSkin()->ID(), FlowWorld::REWARD_SKIN);

        world.RunFor(4.0);
        world.Tap(take ? window.RewardButton() : window.DefaultButton());
        if (take) {
            // The video is watched to its end, as a player would: its close button once it may.
            AdOverlayUI& advert = *world.game->HeadsUpDisplay().AdOverlay;
            ASSERT_TRUE(advert.IsShowing());
            world.RunFor(advert.Remaining() + 0.5);
            world.Tap(advert.CloseButton());
        }
        ASSERT_TRUE(RunUntil(world, "ResultState", 5.0));
        GameStorage& storage = world.game->Storage();
        const bool owned = storage.Skins.Contain(FlowWorld::REWARD_SKIN);
        EXPECT_EQ(owned, take);
        EXPECT_EQ(storage.SkinIndex.Value(), take ? FlowWorld::REWARD_SKIN : 0);
        EXPECT_EQ(std::count(designEvents.begin(), designEvents.end(), "Reward:Skin:7:0"), take ? 1 : 0);
        EXPECT_TRUE(world.Screens().Winscreen->IsShown());
    }
}

// A loss goes through the coins' wait to the restart menu, which then offers no way back to the
// level: its close button does nothing and the game stays still; a restart builds the same
// level again.
TEST(FlowLevelEndTest, AfterALossTheRestartMenuCannotBeClosed) {
    FlowWorld world({.StoredLevelIndex = 1});
    world.Start();
    ASSERT_EQ(world.State(), "GameState");
    world.Cell("tower").Attack(world.Cell("base"));
    ASSERT_TRUE(RunUntil(world, "LevelendCoinsState", 20.0));
    world.RunFor(LevelendCoinsState::DRAIN_SECONDS - 2 * FlowWorld::STEP);
    EXPECT_EQ(world.State(), "LevelendCoinsState") << "a loss with no units left still waits";
    world.Frames(2);
    EXPECT_EQ(world.State(), "RestartState");
    EXPECT_EQ(world.entered.end()[-2], "PreResultState");

    RestartMenuUI& menu = *world.Screens().RestartMenu;
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_TRUE(menu.IsFailed());
    world.RunFor(1.0);
    world.Tap(menu.CloseButton());
    world.RunFor(1.0);
    EXPECT_EQ(world.State(), "RestartState");
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f);

    world.Tap(menu.RestartButton());
    ASSERT_TRUE(RunUntil(world, "GameState", 2.0));
    EXPECT_EQ(world.game->Storage().LevelIndex.Value(), 1);
    EXPECT_EQ(world.Cell("base").Owner().Value(), TeamID::Player);
    EXPECT_EQ(world.Clocks().TimeScale(), 1.0f);
}

// A player with nearly all the coins there can be wins a level: the units' coins and the win
// screen's reward stop at the largest amount instead of turning the purse negative.
TEST(FlowLevelEndTest, CoinsNearTheLimitStopAtItThroughTheWholeWonPath) {
    FlowWorld world;
    constexpr std::int32_t NEARLY_ALL = std::numeric_limits<std::int32_t>::max() - 10;
    ASSERT_TRUE(world.prefs.SetInt("COINS", NEARLY_ALL));
    world.Start();
    ASSERT_EQ(world.State(), "GameState");
    SavedChanges saved(world.game->Storage());
    world.Cell("home").Attack(world.Cell("camp"));
    ASSERT_TRUE(RunUntil(world, "ResultState", 25.0));
    EXPECT_EQ(world.game->Storage().Coins.Value(), NEARLY_ALL + 10) << "the units' 19 coins top it up";
    world.RunFor(5.0);
    world.Tap(world.Screens().Winscreen->DefaultButton());
    ASSERT_TRUE(RunUntil(world, "GameState", 5.0));
    EXPECT_EQ(world.game->Storage().Coins.Value(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(world.prefs.GetInt("COINS"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(world.game->Storage().LevelIndex.Value(), 1);
}

}  // namespace
}  // namespace cf::testing
