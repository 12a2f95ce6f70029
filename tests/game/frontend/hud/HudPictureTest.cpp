/*
 * Draws whole interface screens with the software renderer and checks a few pixels against the
 * palette. Each test brings the interface into a state, steps frames so that its animations
 * advance, draws, and samples points given as fractions of an element's rectangle. Every test runs
 * once in English and once in Chinese, and the language goes into the world's constructor because
 * the localization component is created there. The interface is built inside the tests, after
 * SetUp has loaded the shipped settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/platform/TextRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/fixtures/CanvasPicture.h"
#include "game/fixtures/HudFixture.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/frontend/hud/ConfettiVFX.h"
#include "game/frontend/hud/GameLoaderUI.h"
#include "game/frontend/hud/GodraysUI.h"
#include "game/frontend/hud/LevelLabelUI.h"
#include "game/frontend/hud/LoadingScreenBuilder.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"
#include "game/frontend/hud/TapToStartUI.h"
#include "game/units/presentation/BalanceBarPartUI.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"
#include "publisher/PublisherServices.h"

namespace cf {
namespace {

const Color GROUND = testing::CanvasPicture::GROUND;

// The interface drawn by the software renderer at the reference resolution, over a plain
// ground where the map would be, in both languages. Pictures are saved to /tmp to be looked at.
struct HudPicture : test::SdlTest, testing::HudWorld, ::testing::WithParamInterface<Language> {
    HudPicture() : HudWorld(GetParam()) {}

    testing::CanvasPicture canvasPicture;

    void SetUp() override {
        // SDL is set up before the canvas is attached to the picture, and TearDown undoes the two
        // in reverse.
        test::SdlTest::SetUp();
        settings = HudContent::Load(testing::ContentDir()).Settings;  // the shipped look
        canvasPicture.Attach(canvas);
    }
    void TearDown() override {
        canvasPicture.Detach();
        test::SdlTest::TearDown();
    }

    Image Draw(const std::string& name) {
        // The language suffix keeps the two runs from overwriting each other's pictures: "menu"
        // becomes cf_hud_menu_en or cf_hud_menu_zh.
        return canvasPicture.Draw("cf_hud_" + name + (GetParam() == Language::English ? "_en" : "_zh"));
    }

    static Color At(const Image& drawn, const UiRect& rect, glm::vec2 point = {0.5f, 0.5f}) {
        return testing::CanvasPicture::At(drawn, rect, point);
    }
};

// Compares channel by channel and ignores alpha. The tolerance is inclusive: a channel that
// differs by 8 still matches, one that differs by 9 does not.
bool Near(Color a, Color b, int tolerance = 8) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

int Brightness(Color c) { return c.R + c.G + c.B; }

TEST_P(HudPicture, TheMainMenu) {
    storage.LevelIndex.SetValue(4);
    storage.Coins.SetValue(1250);
    Hud hud = BuildHud();
    hud.Canvas.TapToStart->Show();
    // Shares as a level would give them.
    for (const auto& [team, from, share] : {std::tuple{TeamID::Player, 0.0f, 0.5f}, std::tuple{TeamID::Enemy_1, 0.5f, 0.3f},
                                            std::tuple{TeamID::Enemy_2, 0.8f, 0.2f}}) {
        // Each share starts where the one before it ends: 0 + 0.5 = 0.5, then 0.5 + 0.3 = 0.8, and
        // the last 0.2 fills the bar to 1.
        Handle<BalanceBarPartUI> part;
        ASSERT_TRUE(hud.Canvas.BalanceBar->Parts().TryGetValue(team, part));
        part.Get()->SetFactor(from, share);
    }
    RunFor(1.0);
    const Image picture = Draw("menu");
    const HudPalette& p = settings.Palette;
    // The sampled points must show plain background. If the layout changes so that an icon or a
    // text covers them, the check fails although the colours are right.
    EXPECT_TRUE(Near(At(picture, hud.Canvas.MenuButton->Content(), {0.15f, 0.3f}), p.Accent));
    EXPECT_TRUE(Near(At(picture, UiRect::On(hud.LevelLabel.Owner()), {0.1f, 0.5f}), p.Panel));
}

TEST_P(HudPicture, TheSettingsWindow) {
    // Vibration is stored as off, so the picture also shows a button with its cross.
    storage.Vibro.SetValue(false);
    Hud hud = BuildHud();
    hud.SettingsWindow.Show({});
    RunFor(1.0);
    const Image picture = Draw("settings");
    EXPECT_TRUE(Near(At(picture, UiRect::On(hud.SettingsWindow.OkButton().Owner()), {0.2f, 0.6f}),
                     settings.Palette.Confirm));
    // The backdrop dims the map around the window.
    EXPECT_LT(Brightness(picture.At(10, 640)), Brightness(GROUND) * 3 / 4);
}

TEST_P(HudPicture, TheLoadingScreen) {
    PublisherServices publisher{PublisherSettings{.Ads = AdsMode::None, .ContentDir = testing::ContentDir().string()},
                                PlatformHooks{}};
    GameLoaderUI& screen = LoadingScreenBuilder::Build(
        canvasObject, {tweens, settings.Loader, settings.Palette, publisher.Hub(), ads, {}});
    RunFor(settings.Loader.LoadingTimeout * 0.5);
    // The samples below depend on the fill: 0.3 of the width must lie inside the filled part and
    // 0.97 beyond it. The publisher is not updated here, so the bar is moved by time alone.
    ASSERT_GT(screen.LoaderBar().FillAmount(), 0.6f);
    const Image picture = Draw("loading");
    const UiRect& fill = UiRect::On(screen.LoaderBar().Owner());
    EXPECT_TRUE(Near(At(picture, fill, {0.3f, 0.5f}), settings.Palette.Gold));
    EXPECT_FALSE(Near(At(picture, fill, {0.97f, 0.5f}), settings.Palette.Gold));
}

TEST_P(HudPicture, TheAdvertOverlay) {
    Hud hud = BuildHud();
    // The result callback is empty because only the overlay's look matters. The provider advances
    // with the frames, through the world's update list.
    ASSERT_TRUE(adProvider.Open("level_win", [](Zl::ADResult) {}));
    RunFor(1.0);
    Draw("advert_countdown");
    // One second has already passed, so the advert has now been open for a second longer than its
    // close delay.
    RunFor(settings.Advert.CloseDelay);
    const Image picture = Draw("advert_close");
    EXPECT_TRUE(Near(At(picture, UiRect::On(hud.AdOverlay->CloseButton().Owner()), {0.85f, 0.6f}),
                     settings.Palette.Panel));
}

TEST_P(HudPicture, GodRaysAndConfetti) {
    Hud hud = BuildHud();
    hud.Godrays.SetOwnerActive(true);
    hud.Confetti.Show();
    RunFor(0.9);
    const Image picture = Draw("celebration");
    // Every second pixel in both directions is tested, a quarter of the picture, so 300 hits stand
    // for roughly 1200 pixels of paper.
    int paper = 0;
    for (int y = 0; y < picture.Height; y += 2)
        for (int x = 0; x < picture.Width; x += 2)
            for (const Color& c : settings.Palette.Confetti)
                if (Near(picture.At(x, y), c, 4)) ++paper;
    EXPECT_GT(paper, 300);
}

INSTANTIATE_TEST_SUITE_P(Hud, HudPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& test) { return test.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace cf
