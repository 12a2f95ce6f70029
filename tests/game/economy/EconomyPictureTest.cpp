/*
 * Draws the level-end screens with the shipped settings and compares a few pixels with the
 * palette. Each test shows one screen, runs time until its opening has played, stops whatever
 * still moves, and then draws. The language parameter runs through everything: it sets up the
 * world, and it ends the picture's name. SetUp builds the display first and the screens after it,
 * since the coins fly to the display's counter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "EconomyFixture.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/platform/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/economy/OfflineEarningWindowUI.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/economy/RewardPoinerUI.h"
#include "game/economy/SkipUI.h"
#include "game/economy/WinScreenMapUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/economy/WinscreenUI.h"
#include "game/fixtures/CanvasPicture.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/CoinsLabelUI.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace std::chrono_literals;

const Color GROUND = testing::CanvasPicture::GROUND;

// The level-end screens over the heads-up display, drawn by the software renderer at the
// reference resolution in both languages with the shipped look. Pictures are saved to /tmp to
// be looked at; the checks read pixels that show the right thing is where it should be.
struct EconomyPicture : test::SdlTest, testing::EconomyWorld, ::testing::WithParamInterface<Language> {
    // GetParam is static in GoogleTest, so it can be called here although the WithParamInterface
    // base is constructed after EconomyWorld.
    EconomyPicture() : EconomyWorld(GetParam()) {}

    void SetUp() override {
        test::SdlTest::SetUp();
        // Both settings must be in place before BuildHud and BuildScreens run below, or the
        // pictures would show the built-in defaults and not the shipped look.
        settings = HudContent::Load(testing::ContentDir()).Settings;
        economy = EconomyContent::Load(testing::ContentDir()).Settings;
        canvasPicture.Attach(canvas);
        storage.Coins.SetValue(1250);
        storage.LevelIndex.SetValue(4);
        hud.emplace(BuildHud());
        SceneObject& play = HudWidgets::Stretched(canvasObject, "EconomyPlay");
        SceneObject& windows = HudWidgets::Stretched(canvasObject, "EconomyWindows");
        // This relies on the counter being the first child of the coins label. Passing it on keeps
        // BuildScreens from creating a counter of its own, so the coins fly to the one in the
        // picture.
        const UiRect& counter = UiRect::On(hud->CoinsLabel.Owner().GetChild(0));
        screens.emplace(BuildScreens(&play, &windows, &counter));
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the picture lets go of the canvas before
        // the SDL base closes down.
        canvasPicture.Detach();
        test::SdlTest::TearDown();
    }

    Image Draw(const std::string& name) {
        // The language suffix keeps the two runs of a test from overwriting each other's picture.
        return canvasPicture.Draw("cf_economy_" + name + (GetParam() == Language::English ? "_en" : "_zh"));
    }

    // The point is a fraction of the rectangle, so the default reads its centre and {0.06, 0.6} a
    // spot close to the left edge.
    static Color At(const Image& drawn, const UiRect& rect, glm::vec2 point = {0.5f, 0.5f}) {
        return testing::CanvasPicture::At(drawn, rect, point);
    }
    static bool Near(Color a, Color b, int tolerance = 10) { return testing::CanvasPicture::Near(a, b, tolerance); }

    testing::CanvasPicture canvasPicture;
    // The display and the screens stay empty until SetUp, because they can be built only after the
    // settings are loaded.
    std::optional<Hud> hud;
    std::optional<EconomyScreens> screens;
};

TEST_P(EconomyPicture, TheWinScreen) {
    WinscreenData data;
    data.CurrentLevelIndex = 4;
    data.Reward = 60;
    screens->Winscreen.Show(data, [](const WinScreenResult&) {});
    RunFor(4.0);
    // The pointer is paused before it is placed. Still moving, it would leave 0.48 again and the
    // picture would differ with timing.
    screens->Winscreen.RewardAdBar().Pointer().Pause();
    screens->Winscreen.RewardAdBar().Pointer().SetPointer(0.48f);
    const Image picture = Draw("winscreen");
    const HudPalette& p = settings.Palette;
    // Buttons are sampled near their left edge, so that the pixel shows the button's own colour
    // and not what is drawn in its middle.
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->Winscreen.DefaultButton().Owner()), {0.08f, 0.6f}), p.Accent));
    EXPECT_TRUE(
        Near(At(picture, UiRect::On(screens->Winscreen.RewardAdBar().Button().Owner()), {0.06f, 0.6f}), p.Confirm));
    // The next level's region is taken on the map's centre.
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->Winscreen.Map().Owner())),
                     colors.GetData(TeamID::Player).MaxPowerColor, 24));
}

TEST_P(EconomyPicture, TheWinScreensCoinsFlyToTheCounter) {
    WinscreenData data;
    data.Reward = 400;
    screens->Winscreen.Show(data, [](const WinScreenResult&) {});
    RunFor(4.0);
    screens->Winscreen.DefaultButtonHandler();
    // A short run after the button's handler leaves the coins on their way in the picture. No
    // pixel is compared here; the image is only for looking at.
    RunFor(0.45);
    Draw("winscreen_coins");
}

TEST_P(EconomyPicture, TheOfflineEarningsWindow) {
    // The five hours are counted back from the fixture's own clock, so the time away is the same
    // on each run. The floor drops fractions of a second.
    storage.LastSession.SetValue(std::chrono::floor<std::chrono::seconds>(utcNow) - 5h);
    screens->OfflineEarning.Show(100, [](int) {});
    RunFor(1.5);
    // As on the win screen, the pointer is stopped first and then set to a fixed place.
    screens->OfflineEarning.SpinRoll().Pointer().Pause();
    screens->OfflineEarning.SpinRoll().Pointer().SetPointer(0.3f);
    const Image picture = Draw("offline");
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->OfflineEarning.SpinRoll().Button().Owner()), {0.06f, 0.6f}),
                     settings.Palette.Confirm));
}

TEST_P(EconomyPicture, TheRestartMenuAfterALoss) {
    screens->RestartMenu.Show(
        true, [](bool, float) {}, [] {});
    RunFor(0.6);
    const Image picture = Draw("restart_failed");
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->RestartMenu.VipButton().Owner()), {0.05f, 0.6f}),
                     settings.Palette.Confirm));
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->RestartMenu.RestartButton().Owner()), {0.06f, 0.6f}),
                     settings.Palette.Accent));
}

TEST_P(EconomyPicture, TheRestartMenuFromTheRestartButton) {
    storage.RestartGrowFactor.SetValue(2);
    screens->RestartMenu.Show(
        false, [](bool, float) {}, [] {});
    RunFor(0.6);
    const Image picture = Draw("restart");
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->RestartMenu.CloseButton().Owner()), {0.5f, 0.15f}),
                     settings.Palette.Cross, 40));
}

TEST_P(EconomyPicture, ThePlayButtons) {
    screens->RestartButton.Show();
    screens->SkipButton.Show();
    // The wait is taken from the loaded settings with a second to spare, so the skip button has
    // had time to appear even if the shipped delay changes.
    RunFor(economy.Skip.ShowDelay + 1.0);
    const Image picture = Draw("play_buttons");
    EXPECT_TRUE(Near(At(picture, UiRect::On(screens->RestartButton.Owner()), {0.1f, 0.6f}), settings.Palette.Accent));
}

// Each test runs once per language. The names become part of the test names, where GoogleTest
// wants plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Economy, EconomyPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& test) { return test.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace cf
