/*
 * Tests the menu that offers a plain restart or a stronger one paid for with a video. Show opens
 * it and stops game time; a restart or a permitted close lets time run again and calls one of two
 * callbacks, which the fixture records in restarts and cancels. The stored restart count selects
 * the factor on offer, and only plain restarts raise it. Whether Show was told of a loss decides
 * if the menu can be closed, what it displays and whether an interstitial is requested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/economy/RestartMenuUI.h"
#include "game/flow/GameStorage.h"

namespace cf {
namespace {

struct Restarted {
    bool IsVip;
    float Factor;
    // Lets whole vectors be compared. The factors are compared exactly, which works for 1.0f and
    // 1.5f because a float holds both without rounding.
    friend bool operator==(const Restarted&, const Restarted&) = default;
};

class RestartMenu : public testing::EconomyTest {
protected:
    void SetUp() override {
        screens.emplace(BuildScreens());
        menu = &screens->RestartMenu;
    }

    void Show(bool isFailed) {
        menu->Show(
            isFailed,
            [this](bool isVip, float factor) {
                restarts.push_back({isVip, factor});
            },
            [this] { ++cancels; });
    }

    std::optional<EconomyScreens> screens;
    // Refers to the menu inside screens, so it must be set again if screens is ever rebuilt.
    RestartMenuUI* menu = nullptr;
    std::vector<Restarted> restarts;
    int cancels = 0;
};

TEST_F(RestartMenu, HoldsTheGameStillWhileOpen) {
    Show(false);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    const double before = time.GameTime();
    RunFor(1.0);
    // Exact equality is right here: at time scale 0 a second of frames must add nothing at all.
    EXPECT_EQ(time.GameTime(), before);
    EXPECT_TRUE(menu->RestartButton().IsInteractableInHierarchy()) << "the menu itself runs on real time";
}

TEST_F(RestartMenu, AfterALossItCannotBeClosed) {
    Show(true);
    RunFor(0.5);
    EXPECT_FALSE(menu->CloseButton().Owner().ActiveInHierarchy());
    // Calls the handler directly as well as through the button, so hiding the button is not the
    // only thing that keeps the menu open.
    menu->CloseHandler();
    menu->CloseButton().Click();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(time.TimeScale(), 0.0f);
}

TEST_F(RestartMenu, ClosingAfterTheRestartButtonGoesBackToTheLevelWithTimeRunning) {
    Show(false);
    RunFor(0.5);
    ASSERT_TRUE(menu->CloseButton().Owner().ActiveInHierarchy());
    menu->CloseButton().Click();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(restarts.empty());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(storage.RestartGrowFactor.Value(), 0) << "closing is not a restart";
}

TEST_F(RestartMenu, ThePlainRestartCountsAndRaisesTheNextOffer) {
    Show(true);
    EXPECT_EQ(menu->PercentTextMesh().Text(), "Start troops x120%");
    menu->RestartButton().Click();
    // The plain restart passes 1.0, not the 120% on display; that bonus belongs to the video.
    EXPECT_EQ(restarts, (std::vector<Restarted>{{false, 1.0f}}));
    EXPECT_EQ(storage.RestartGrowFactor.Value(), 1);
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(Requests(AdvertKind::Interstitial, ZLAdsManager::game_fail), 1);

    // Raises the count from 1 to 2, and the next menu then offers 150%. The restart after that
    // makes it 3, offering 200%, and the last one leaves it at 3.
    Show(true);
    menu->RestartHandler();
    Show(false);
    EXPECT_EQ(menu->PercentTextMesh().Text(), "Start troops x150%");
    menu->RestartHandler();
    Show(false);
    EXPECT_EQ(menu->PercentTextMesh().Text(), "Start troops x200%");
    menu->RestartHandler();
    EXPECT_EQ(storage.RestartGrowFactor.Value(), 3) << "capped at the table's last count";
    // Four restarts but two requests: the last two menus were opened without a loss.
    EXPECT_EQ(Requests(AdvertKind::Interstitial, ZLAdsManager::game_fail), 2) << "only after a loss";
}

TEST_F(RestartMenu, TheVideoRestartPassesTheFactorShownWithoutCounting) {
    storage.RestartGrowFactor.SetValue(2);
    Show(false);
    ASSERT_TRUE(menu->VipButton().Owner().ActiveInHierarchy());
    EXPECT_EQ(menu->PercentTextMesh().Text(), "Start troops x150%");
    menu->VipButton().Click();
    ASSERT_EQ(adManager.Opened, std::vector<std::string>{std::string(ZLAdsManager::Restart)});
    adManager.Finish(Zl::ADResult::Success);
    // The label and the callback must agree: a count of 2 shows 150% and hands over 1.5.
    EXPECT_EQ(restarts, (std::vector<Restarted>{{true, 1.5f}}));
    EXPECT_EQ(storage.RestartGrowFactor.Value(), 2);
    EXPECT_EQ(cancels, 0);
}

TEST_F(RestartMenu, AFailedVideoLeavesTheMenuOpenAndTheGameStill) {
    Show(true);
    menu->VipButton().Click();
    adManager.Finish(Zl::ADResult::Failed);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(menu->VipButton().IsInteractableInHierarchy());
    EXPECT_TRUE(menu->RestartButton().IsInteractableInHierarchy());
}

TEST_F(RestartMenu, WithoutAVideoTheStrongerRestartIsNotOffered) {
    adManager.RewardedReady = false;
    Show(false);
    EXPECT_FALSE(menu->VipButton().Owner().ActiveSelf());
}

TEST_F(RestartMenu, ShowsWhatALossLooksLikeOnlyAfterALoss) {
    // Relies on the menu's second child being the panel that holds the texts and icons, so
    // reordering the children breaks this test.
    SceneObject& body = menu->Owner().GetChild(1);
    auto shown = [&body](const char* name) {
        for (std::size_t i = 0; i < body.ChildCount(); ++i)
            if (body.GetChild(i).Name() == name) return body.GetChild(i).ActiveSelf();
        // An unknown name fails the test; otherwise the expectations of false would also pass for
        // a child that was renamed or removed.
        ADD_FAILURE() << name;
        return false;
    };
    Show(true);
    EXPECT_TRUE(shown("FailedText"));
    EXPECT_TRUE(shown("FailedIcon"));
    EXPECT_FALSE(shown("Title"));
    menu->RestartHandler();
    Show(false);
    EXPECT_FALSE(shown("FailedText"));
    EXPECT_FALSE(shown("FailedIcon"));
    EXPECT_TRUE(shown("Title"));
}

TEST(RestartMenuPercent, IsTheFactorInPercentInGeneralFormat) {
    const std::string pattern = "初始人数x{0}%";
    EXPECT_EQ(RestartMenuUI::PercentText(pattern, 1.5f), "初始人数x150%");
    // 1.35f is really about 1.35000002, so the percentage must be rounded to print as 135, while
    // 1.125f has to keep its half as 112.5.
    EXPECT_EQ(RestartMenuUI::PercentText(pattern, 1.35f), "初始人数x135%");
    EXPECT_EQ(RestartMenuUI::PercentText(pattern, 1.2f), "初始人数x120%");
    EXPECT_EQ(RestartMenuUI::PercentText(pattern, 1.125f), "初始人数x112.5%");
}

struct BonusTextCase {
    Language Shown;
    const char* Text;
};

class RestartMenuBonusText : public ::testing::TestWithParam<BonusTextCase> {};

TEST_P(RestartMenuBonusText, IsInTheRunsLanguage) {
    // Builds its own world per case, since the language is chosen at construction. It is declared
    // before screens and so outlives them.
    testing::EconomyWorld world(GetParam().Shown);
    EconomyScreens screens = world.BuildScreens();
    screens.RestartMenu.Show(true, [](bool, float) {}, [] {});
    EXPECT_EQ(screens.RestartMenu.PercentTextMesh().Text(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Languages, RestartMenuBonusText,
                         ::testing::Values(BonusTextCase{Language::ChineseSimplified, "初始人数x120%"},
                                           BonusTextCase{Language::English, "Start troops x120%"}));

}  // namespace
}  // namespace cf
