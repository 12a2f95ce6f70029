/*
 * Drives the win screen on a simulated clock and checks what the player sees, which ads are asked
 * for and what comes back through the callback. The fixture builds the screens, Show opens the win
 * screen with a reward, and RunFor or Frame moves the title, map, buttons and flying coins along.
 * A collect, plain or by video, ends in a WinScreenResult appended to results, so that list shows
 * the amount paid and also whether a collect ran twice. Separate tests cover the slices of the
 * multiplier bar and the choice of level pictures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "EconomyFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/RewardPoinerUI.h"
#include "game/economy/WinScreenMapUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/economy/WinscreenMapConfig.h"
#include "game/economy/WinscreenUI.h"
#include "game/flow/GameStorage.h"

namespace cf {
namespace {

struct Pointed {
    float Factor;
    int Multiply;
};

class MultiplierUnderThePointer : public testing::EconomyTest, public ::testing::WithParamInterface<Pointed> {};

// Five multipliers make slices 0.2 wide: 0.5 lies in the third one, from 0.4 to 0.6, and gives 5.
// A boundary belongs to the slice on its right, so 0.199 still gives 2 but 0.2 gives 3.
TEST_P(MultiplierUnderThePointer, IsTheSliceOfEqualWidthItPointsAt) {
    economy.RewardBar.Multipliers = {2, 3, 5, 4, 6};
    const WinscreenAdRewardUI& bar = BuildScreens().Winscreen.RewardAdBar();
    EXPECT_EQ(bar.CalculateMultiply(GetParam().Factor), GetParam().Multiply);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplierUnderThePointer,
                         ::testing::Values(Pointed{0.0f, 2}, Pointed{0.199f, 2}, Pointed{0.2f, 3}, Pointed{0.5f, 5},
                                           Pointed{0.79f, 4}, Pointed{0.8f, 6}, Pointed{0.99f, 6},
                                           // The right end belongs to the last slice.
                                           Pointed{1.0f, 6},
                                           // Not expected from the curve; the left end.
                                           Pointed{-0.3f, 2}));

class Winscreen : public testing::EconomyTest {
protected:
    void SetUp() override {
        screens.emplace(BuildScreens());
        screen = &screens->Winscreen;
    }

    void Show(int reward, int levelIndex = 4) {
        WinscreenData data;
        data.CurrentLevelIndex = levelIndex;
        data.Reward = reward;
        // The callback appends instead of overwriting, so a second hand-back for the same win
        // would show up as an extra entry.
        screen->Show(data, [this](const WinScreenResult& result) { results.push_back(result); });
    }
    // Title, map and buttons in.
    void ShowAndWait(int reward) {
        Show(reward);
        // The title takes about one second and the map two, which leaves the last second for the
        // buttons to grow to full size.
        RunFor(4.0);
    }
    WinscreenAdRewardUI& Bar() const { return screen->RewardAdBar(); }

    std::optional<EconomyScreens> screens;
    WinscreenUI* screen = nullptr;
    std::vector<WinScreenResult> results;
};

TEST_F(Winscreen, OpensWithTheButtonsHiddenUntilTheMapHasShown) {
    Show(40);
    EXPECT_EQ(Requests(AdvertKind::Interstitial, ZLAdsManager::level_win), 1);
    EXPECT_EQ(screen->DefaultButtonText().Text(), "40");
    // At 1.5 s the title is in and the map is still turning, so both buttons must still have zero
    // scale.
    RunFor(1.5);
    EXPECT_EQ(screen->DefaultButton().Owner().LocalScale().x, 0.0f);
    EXPECT_EQ(Bar().Owner().LocalScale().x, 0.0f);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(screen->DefaultButton().Owner().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Bar().Owner().LocalScale().x, 1.0f);
    EXPECT_TRUE(Bar().Button().IsInteractableInHierarchy());
    EXPECT_EQ(ads.Calls, std::vector<std::string>{"showOriginAds(false)"});
}

TEST_F(Winscreen, ThePriceFollowsThePointer) {
    ShowAndWait(40);
    Bar().Pointer().SetPointer(0.5f);
    EXPECT_EQ(Bar().CostText().Text(), "200");
    Bar().Pointer().SetPointer(0.0f);
    EXPECT_EQ(Bar().CostText().Text(), "80");
}

TEST_F(Winscreen, ThePlainCollectHandsBackTheRewardOnceTheCoinsHaveLanded) {
    ShowAndWait(40);
    screen->DefaultButton().Click();
    // The coins are counted one frame after the click, while they are still in the air.
    Frame();
    EXPECT_EQ(screens->CoinsSpreader.FlyingCoins(), 5);
    EXPECT_EQ(Requests(AdvertKind::Interstitial, ZLAdsManager::game_win), 1);
    EXPECT_EQ(InGameDoubles(), std::vector<std::string>{"0"});
    // Further clicks on either button while the coins fly must not start a second collect; the
    // single entry in results below proves it.
    screen->DefaultButton().Click();
    Bar().Button().Click();
    EXPECT_TRUE(results.empty());
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{40, false}}));
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(ads.Calls.back(), "hideOriginAds");
    EXPECT_TRUE(adManager.Opened.empty()) << "no video was asked for";
    EXPECT_EQ(storage.Coins.Value(), 0) << "the result state adds the coins";
    EXPECT_EQ(storage.LevelIndex.Value(), 0);
}

TEST_F(Winscreen, ABigRewardFliesTwentyCoins) {
    ShowAndWait(1000);
    // Calls the handler directly, so the collect doesn't depend on the state of the button.
    screen->DefaultButtonHandler();
    Frame();
    EXPECT_EQ(screens->CoinsSpreader.FlyingCoins(), 20);
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{1000, false}}));
}

TEST_F(Winscreen, TheVideoMultipliesTheRewardByThePointer) {
    ShowAndWait(40);
    // At 0.5 the pointer is on the multiplier 5, so a reward of 40 comes back as 200.
    Bar().Pointer().SetPointer(0.5f);
    Bar().Button().Click();
    EXPECT_EQ(InGameDoubles(), std::vector<std::string>{"1"}) << "reported before the video's outcome";
    ASSERT_EQ(adManager.Opened, std::vector<std::string>{std::string(ZLAdsManager::Winscreen)});
    // The pointer waits while the video plays, so the multiplier stays the one asked for.
    const float factor = Bar().Pointer().PointerFactor().Value();
    RunFor(0.3);
    EXPECT_EQ(Bar().Pointer().PointerFactor().Value(), factor);

    adManager.Finish(Zl::ADResult::Success);
    // After a successful video the pointer stays stopped and the plain button is locked, so the
    // same win can't also be collected without the multiplier.
    EXPECT_FALSE(Bar().Pointer().IsMoving());
    EXPECT_FALSE(screen->DefaultButton().Interactable());
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{200, true}}));
}

TEST_F(Winscreen, AFailedVideoGivesNothingAndLeavesBothButtonsUsable) {
    ShowAndWait(40);
    Bar().Button().Click();
    adManager.Finish(Zl::ADResult::Failed);
    RunFor(0.3);
    EXPECT_TRUE(results.empty());
    // A failed video sets the pointer moving again, and the plain collect that follows still pays
    // the unmultiplied 40.
    EXPECT_TRUE(Bar().Pointer().IsMoving());
    EXPECT_TRUE(Bar().Button().IsInteractableInHierarchy());
    EXPECT_TRUE(screen->DefaultButton().IsInteractableInHierarchy());
    screen->DefaultButton().Click();
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{40, false}}));
}

TEST_F(Winscreen, WithoutAVideoOnlyThePlainButtonIsOffered) {
    // Set before the screen opens; the whole bar object is then inactive, not just its button.
    adManager.RewardedReady = false;
    ShowAndWait(40);
    EXPECT_FALSE(Bar().Owner().ActiveSelf());
    screen->DefaultButton().Click();
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{40, false}}));
}

TEST_F(Winscreen, AVideoOutcomeAfterTheScreenClosedIsDropped) {
    ShowAndWait(40);
    Bar().Button().Click();
    screen->DefaultButtonHandler();  // the bot's tap went through under the video
    RunFor(3.0);
    ASSERT_EQ(results.size(), 1u);
    // The plain collect has already paid out, so a success arriving now must not add a second
    // result.
    adManager.Finish(Zl::ADResult::Success);
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{40, false}}));
}

TEST_F(Winscreen, OpensAgainForTheNextLevel) {
    ShowAndWait(40);
    screen->DefaultButtonHandler();
    RunFor(3.0);
    Show(60, 5);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->DefaultButtonText().Text(), "60");
    RunFor(4.0);
    screen->DefaultButtonHandler();
    RunFor(3.0);
    EXPECT_EQ(results, (std::vector<WinScreenResult>{{40, false}, {60, false}}));
}

TEST_F(Winscreen, TheTitleSlidesInFromAboveTheTop) {
    // Read before Show, which moves the title away from its resting anchors.
    const RectAnchors rest = screen->WinText().Anchors();
    Show(40);
    EXPECT_FLOAT_EQ(screen->WinText().AnchorMin().y, 1.0f);
    // The title keeps its height while it waits above the top: a rest from 0.7 to 0.9 would start
    // from 1.0 to 1.2.
    EXPECT_FLOAT_EQ(screen->WinText().AnchorMax().y, rest.max.y - rest.min.y + 1.0f);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(screen->WinText().AnchorMin().y, rest.min.y);
    EXPECT_FLOAT_EQ(screen->WinText().AnchorMax().y, rest.max.y);
}

TEST_F(Winscreen, TheMapTurnsFromTheWonLevelToTheNext) {
    economy.WinscreenMap = {
        {Color::FromHex(0x112233), 1}, {Color::FromHex(0x223344), 2}, {Color::FromHex(0x334455), 3}};
    // SetUp has already built screens with the earlier map list, so they are built again after the
    // change and screen is pointed at the new ones.
    screens.emplace(BuildScreens());
    screen = &screens->Winscreen;
    WinScreenMapUI& map = screen->Map();
    Show(40, 0);
    // Level index 0 was won, so the pair is entry 0 and entry 1, whose maps are 1 and 2.
    EXPECT_EQ(map.Shown().first.Map, 1);
    EXPECT_EQ(map.Shown().second.Map, 2);
    EXPECT_EQ(map.Group().Alpha(), 0.0f);
    EXPECT_EQ(map.Top().Alpha(), 0.0f);
    RunFor(1.0 + 2.0 + 0.1);  // the title, then the map
    EXPECT_FLOAT_EQ(map.Group().Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(map.Top().Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(map.Bottom().Alpha(), 0.0f);
}

TEST(WinscreenMapConfig, ClampsBothPicturesToTheLastEntry) {
    const WinscreenMapConfig config({{Colors::White, 1}, {Colors::White, 2}, {Colors::White, 3}});
    struct Case {
        int Index;
        int Current;
        int Next;
    };
    // Index 2 is the last entry, so the next picture repeats it. The largest int checks that
    // looking one entry ahead doesn't overflow before the clamp.
    for (const Case c : {Case{0, 1, 2}, Case{1, 2, 3}, Case{2, 3, 3}, Case{10, 3, 3}, Case{2147483647, 3, 3}}) {
        const auto [current, next] = config.GetLevelMaps(c.Index);
        EXPECT_EQ(current.Map, c.Current) << c.Index;
        EXPECT_EQ(next.Map, c.Next) << c.Index;
    }
}

}  // namespace
}  // namespace cf
