/*
 * Tests the menu button's sliding panel, the settings window that it opens, and the switches
 * inside that window. Opening the window hides the menu, and the menu comes back only after the
 * window has finished shrinking away. The window ignores its buttons while it pops in, so the
 * tests wait for POP_SECONDS before pressing anything. Switches are checked in two places: the
 * stored value changes at the click, while the cross takes CROSS_SECONDS to follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "game/fixtures/HudFixture.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/hud/MenuBarButtonUI.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {
namespace {

using testing::HudTest;

struct MenuTest : HudTest {
    Hud hud = BuildHud();
    MenuBarUI& menu = *hud.Canvas.MenuButton;
    MenuSettingsWindowUI& settingsWindow = hud.SettingsWindow;
    UiRect& panel = menu.Content();
    // A copy, taken before any frame has run, so it keeps the place the panel must return to while
    // the slides move the live anchors.
    const RectAnchors resting = panel.Anchors();

    // The cross marks a switch that is off: scale 1 is off, 0 is on.
    float CrossScale(const MenuBarButtonUI& button) const { return button.Cross().LocalScale().x; }

    void OpenSettings() {
        // Tap goes through the canvas input and takes two frames, unlike Click, which the tests
        // call on the button directly.
        Tap(UiRect::On(menu.Button().Owner()));
        RunFor(MenuSettingsWindowUI::POP_SECONDS);
    }
};

// Puts the audio manager's run-wide switches back as they were.
struct AudioSwitchesGuard {
    // The guard must be created before a test touches the switches, since it reads their state
    // here. The destructor toggles only what differs, because a toggle on an unchanged switch
    // would flip it.
    const bool sound = AudioMrg::isSoundActive();
    const bool music = AudioMrg::isMusicActive();
    ~AudioSwitchesGuard() {
        if (AudioMrg::isSoundActive() != sound) AudioMrg::ToggleSound();
        if (AudioMrg::isMusicActive() != music) AudioMrg::ToggleMusic();
    }
};

TEST_F(MenuTest, HidingTwiceSlidesThePanelOutOnce) {
    RunFor(MenuBarUI::SHOW_SECONDS);
    menu.Hide();
    EXPECT_FALSE(menu.IsShown());
    RunFor(MenuBarUI::HIDE_SECONDS * 0.5);
    const float halfway = panel.AnchorMin().x;
    EXPECT_LT(halfway, resting.min.x);
    menu.Hide();
    Frame();
    EXPECT_LT(panel.AnchorMin().x, halfway);  // still on its way out, not started again
    // Together with the single frame above this completes one HIDE_SECONDS since the first Hide. A
    // slide started again by the second Hide would still be running, with the panel active.
    RunFor(MenuBarUI::HIDE_SECONDS * 0.5 - STEP);
    EXPECT_FALSE(panel.OwnerActiveSelf());
    // Once switched off, the panel is put back at its resting anchors instead of being left
    // outside the screen.
    EXPECT_EQ(panel.AnchorMin(), resting.min);
    EXPECT_EQ(panel.AnchorMax(), resting.max);
}

TEST_F(MenuTest, ShowSlidesInFromOnePanelWidthLeftOfTheScreen) {
    menu.Hide();
    RunFor(MenuBarUI::HIDE_SECONDS);
    menu.Show();
    const float width = resting.max.x - resting.min.x;
    // The slide starts with the panel's right edge on the screen's left edge. A panel resting from
    // 0.05 to 0.25 is 0.2 wide and would start at -0.2 to 0.
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, -width);
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, 0.0f);
    EXPECT_TRUE(menu.IsShown());
    RunFor(MenuBarUI::SHOW_SECONDS);
    EXPECT_NEAR(panel.AnchorMin().x, resting.min.x, 1e-6f);
    EXPECT_NEAR(panel.AnchorMax().x, resting.max.x, 1e-6f);
}

TEST_F(MenuTest, ShowingWhileTheHideStillSlidesKeepsThePanelShown) {
    RunFor(MenuBarUI::SHOW_SECONDS);
    menu.Hide();
    RunFor(MenuBarUI::HIDE_SECONDS * 0.5);
    // Show has to cancel the slide in progress, because that slide ends by switching the panel
    // off.
    menu.Show();
    RunFor(MenuBarUI::SHOW_SECONDS);
    EXPECT_TRUE(panel.OwnerActiveSelf());
    EXPECT_TRUE(menu.IsShown());
    EXPECT_NEAR(panel.AnchorMin().x, resting.min.x, 1e-6f);
}

TEST_F(MenuTest, OpeningAndClosingTheSettingsBringsTheMenuButtonBack) {
    RunFor(MenuBarUI::SHOW_SECONDS);
    OpenSettings();
    EXPECT_TRUE(settingsWindow.IsShown());
    EXPECT_FALSE(menu.IsShown());
    EXPECT_FALSE(panel.OwnerActiveSelf());
    EXPECT_EQ(ads.Calls, (std::vector<std::string>{"HideCurrentZLPushItem", "showOriginAds(false)"}));

    Tap(UiRect::On(settingsWindow.OkButton().Owner()));
    EXPECT_TRUE(settingsWindow.OwnerActiveSelf());  // still shrinking away
    EXPECT_FALSE(menu.IsShown());
    RunFor(MenuSettingsWindowUI::POP_SECONDS);
    EXPECT_FALSE(settingsWindow.OwnerActiveSelf());
    EXPECT_TRUE(menu.IsShown());
    EXPECT_TRUE(panel.OwnerActiveSelf());
    // The recorded calls are not cleared in between, so the list repeats the two from opening and
    // adds the two from closing, in order.
    EXPECT_EQ(ads.Calls, (std::vector<std::string>{"HideCurrentZLPushItem", "showOriginAds(false)",
                                                   "ShowCurrentZLPushItem", "hideOriginAds"}));
    RunFor(MenuBarUI::SHOW_SECONDS);
    EXPECT_NEAR(panel.AnchorMin().x, resting.min.x, 1e-6f);
}

TEST_F(MenuTest, OkPressedTwiceClosesOnce) {
    int closed = 0;
    settingsWindow.Show([&] { ++closed; });
    RunFor(MenuSettingsWindowUI::POP_SECONDS);
    settingsWindow.OkButton().Click();
    RunFor(MenuSettingsWindowUI::POP_SECONDS * 0.5);
    // This click arrives halfway through the shrinking. The wait after it is long enough for a
    // second closing to run its course and be counted.
    settingsWindow.OkButton().Click();
    RunFor(MenuSettingsWindowUI::POP_SECONDS * 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(MenuTest, TheButtonsDoNothingWhileTheWindowPopsIn) {
    settingsWindow.Show({});
    Frame();
    // Only one frame of the pop has passed, so both clicks must be dropped: the window stays open
    // and vibration keeps its value.
    settingsWindow.OkButton().Click();
    settingsWindow.VibroButton().Button().Click();
    RunFor(MenuSettingsWindowUI::POP_SECONDS);
    EXPECT_TRUE(settingsWindow.IsShown());
    EXPECT_TRUE(storage.Vibro.Value());
}

TEST_F(MenuTest, TheVibrationButtonTogglesTheStoredFlagAndItsCrossFollows) {
    settingsWindow.Show({});
    RunFor(MenuSettingsWindowUI::POP_SECONDS);
    MenuBarButtonUI& vibro = settingsWindow.VibroButton();
    vibro.Button().Click();
    EXPECT_FALSE(storage.Vibro.Value());
    // The -1 is returned when nothing is stored, which tells a saved 0 from a missing entry.
    EXPECT_EQ(prefs.GetInt("VIBRO", -1), 0);
    RunFor(MenuBarButtonUI::CROSS_SECONDS);
    EXPECT_FLOAT_EQ(CrossScale(vibro), 1.0f);
    vibro.Button().Click();
    EXPECT_TRUE(storage.Vibro.Value());
    RunFor(MenuBarButtonUI::CROSS_SECONDS);
    EXPECT_FLOAT_EQ(CrossScale(vibro), 0.0f);
}

TEST_F(MenuTest, ThePreviewAndMarkerSwitchesKeepThePlayersChoiceAcrossLevels) {
    storage.LevelIndex.SetValue(3);
    OpenSettings();
    MenuBarButtonUI& preview = settingsWindow.PreviewButton();
    MenuBarButtonUI& markers = settingsWindow.MarkersButton();
    EXPECT_TRUE(preview.IsEnabled()) << "shown by default on an early level";
    EXPECT_FALSE(markers.IsEnabled());

    Tap(UiRect::On(preview.Owner()));
    // Switching off is stored as a choice of its own, here 2, and not as a missing entry. That
    // lets it override the default that depends on the level: the preview stays off at level 4
    // and, once switched on again, stays on at level 20.
    EXPECT_EQ(prefs.GetInt("OUTCOMEPREVIEW", -1), 2);
    storage.LevelIndex.SetValue(4);
    EXPECT_FALSE(preview.IsEnabled()) << "switched off stays off on the next level";
    Tap(UiRect::On(preview.Owner()));
    storage.LevelIndex.SetValue(20);
    RunFor(MenuBarButtonUI::CROSS_SECONDS);
    EXPECT_TRUE(preview.IsEnabled()) << "switched on stays on past the first levels";
    EXPECT_FLOAT_EQ(CrossScale(preview), 0.0f);

    Tap(UiRect::On(markers.Owner()));
    RunFor(MenuBarButtonUI::CROSS_SECONDS);
    EXPECT_EQ(prefs.GetInt("TEAMMARKERS", -1), 1);
    EXPECT_FLOAT_EQ(CrossScale(markers), 0.0f);
    // The bar is held through a handle, so it is checked before it is dereferenced in the next
    // line.
    ASSERT_TRUE(hud.Canvas.BalanceBar);
    EXPECT_TRUE(hud.Canvas.BalanceBar->TeamMarkers()) << "the balance bar follows the stored switch";
}

TEST_F(MenuTest, TheSoundAndMusicButtonsToggleTheAudioSwitchesAndTheirCrossesFollow) {
    // AudioMrg's switches are static and would carry over into later tests in the same run.
    AudioSwitchesGuard guard;
    settingsWindow.Show({});
    RunFor(MenuSettingsWindowUI::POP_SECONDS);
    const bool soundBefore = AudioMrg::isSoundActive();
    const bool musicBefore = AudioMrg::isMusicActive();

    settingsWindow.SoundButton().Button().Click();
    settingsWindow.MusicButton().Button().Click();
    RunFor(MenuBarButtonUI::CROSS_SECONDS);
    EXPECT_EQ(AudioMrg::isSoundActive(), !soundBefore);
    EXPECT_EQ(AudioMrg::isMusicActive(), !musicBefore);
    // The expectation is written from the state before the click: sound that was on is now off, so
    // its cross is at full size.
    EXPECT_FLOAT_EQ(CrossScale(settingsWindow.SoundButton()), soundBefore ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(CrossScale(settingsWindow.MusicButton()), musicBefore ? 1.0f : 0.0f);
}

TEST_F(MenuTest, TheLinksOpenThePublishersPages) {
    settingsWindow.Show({});
    RunFor(MenuSettingsWindowUI::POP_SECONDS);
    Tap(UiRect::On(settingsWindow.PrivacyButton().Owner()));
    EXPECT_EQ(core.PrivacyOpened, 1);
    // Both counters are checked after each tap, so a link wired to the wrong page fails as well.
    EXPECT_EQ(core.AgreementOpened, 0);
    Tap(UiRect::On(settingsWindow.UserButton().Owner()));
    EXPECT_EQ(core.PrivacyOpened, 1);
    EXPECT_EQ(core.AgreementOpened, 1);
}

struct StoredVibration : testing::HudTest, ::testing::WithParamInterface<bool> {};

TEST_P(StoredVibration, TheCrossShowsTheStoredSettingWithoutAClick) {
    const bool vibro = GetParam();
    // The value is stored before the interface is built. MenuTest builds its interface as a
    // member, ahead of the test body, so this test uses the plain fixture instead.
    storage.Vibro.SetValue(vibro);
    Hud hud = BuildHud();
    RunFor(MenuBarButtonUI::CROSS_SECONDS);
    EXPECT_EQ(hud.SettingsWindow.VibroButton().IsEnabled(), vibro);
    EXPECT_FLOAT_EQ(hud.SettingsWindow.VibroButton().Cross().LocalScale().x, vibro ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredVibration, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "On" : "Off"; });

}  // namespace
}  // namespace cf
