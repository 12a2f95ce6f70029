/*
 * Opens the exit panel with the back key and checks what it does to the game's clock, to the
 * windows around it and to the saved session. Opening brings the time scale to zero, and
 * cancelling brings back the speed from before, which is itself zero if a menu had already frozen
 * the game. The tests repeat this over the restart menu and the settings window and under a toast,
 * and finally leave through the exit button.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/fixtures/FlowFixture.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/GameTip.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"
#include "game/frontend/services/ExitView.h"

namespace cf::testing {
namespace {

// Play under way on the first fixture level.
struct ExitWorld : FlowWorld {
    ExitWorld() {
        Start();
        EXPECT_EQ(State(), "GameState");
    }

    ExitView& Exit() { return game->Exit(); }
    // The injected key is handled in a frame, so one is run before the caller looks at the result.
    void Back() {
        Events().InjectKey("Escape");
        Frame();
    }
};

TEST(FlowExitTest, TheBackKeyPausesTheGameAndCancelResumesItAtTheEarlierSpeed) {
    ExitWorld world;
    // Half speed is used so that a cancel which simply set the speed to 1 would fail.
    world.Clocks().SetTimeScale(0.5f);
    world.Back();
    EXPECT_TRUE(ExitView::IsShowing);
    EXPECT_TRUE(world.Exit().IsShowingPanel());
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f);

    // A second press while it is open keeps the speed it will restore.
    world.Back();
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f);

    // Had the second press recorded the speed again, it would have recorded 0, and cancelling
    // would leave the game frozen instead of at 0.5.
    world.Tap(world.Exit().CancelButton());
    EXPECT_FALSE(ExitView::IsShowing);
    EXPECT_FALSE(world.Exit().IsShowingPanel());
    EXPECT_EQ(world.Clocks().TimeScale(), 0.5f);
    EXPECT_EQ(world.quits, 0);
    EXPECT_EQ(world.State(), "GameState");
}

TEST(FlowExitTest, TheCloseCrossCancelsToo) {
    ExitWorld world;
    world.Back();
    // The cross comes as a pointer, unlike the cancel button, so it is checked before it is
    // dereferenced.
    ASSERT_NE(world.Exit().CloseButton(), nullptr);
    world.Tap(*world.Exit().CloseButton());
    EXPECT_FALSE(world.Exit().IsShowingPanel());
    EXPECT_EQ(world.Clocks().TimeScale(), 1.0f);
}

TEST(FlowExitTest, OverTheRestartMenuCancelLeavesTheGameFrozen) {
    ExitWorld world;
    world.RunFor(1.0);
    world.Tap(world.Screens().RestartButton->Button());
    ASSERT_EQ(world.State(), "RestartState");
    // The menu has already stopped the clock, so 0 is the speed that cancelling must bring back.
    ASSERT_EQ(world.Clocks().TimeScale(), 0.0f);
    world.Back();
    EXPECT_TRUE(world.Exit().IsShowingPanel());
    world.Tap(world.Exit().CancelButton());
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f);
    EXPECT_TRUE(world.Screens().RestartMenu->IsOpen());
}

TEST(FlowExitTest, OverTheSettingsWindowCancelReturnsToIt) {
    ExitWorld world;
    MenuSettingsWindowUI& settings = world.game->HeadsUpDisplay().SettingsWindow;
    settings.Show([] {});
    world.Frames(40);
    // The speed is read, not assumed, so the test holds whatever the settings window does to the
    // clock.
    const float speed = world.Clocks().TimeScale();
    world.Back();
    EXPECT_TRUE(world.Exit().IsShowingPanel());
    // The panel lies over the window: the press lands on the panel's button.
    world.Tap(world.Exit().CancelButton());
    EXPECT_FALSE(world.Exit().IsShowingPanel());
    EXPECT_EQ(world.Clocks().TimeScale(), speed);
    EXPECT_TRUE(settings.OwnerActiveSelf());
}

// The settings window, the exit panel over it and a toast over both: the toast goes in real time
// while the panel holds the game, takes no press, and each window closes back to the one below.
TEST(FlowExitTest, AToastOverTheSettingsWindowAndTheExitPanelGoesInRealTime) {
    ExitWorld world;
    MenuSettingsWindowUI& settings = world.game->HeadsUpDisplay().SettingsWindow;
    settings.Show([] {});
    world.Frames(40);
    const float speed = world.Clocks().TimeScale();
    world.Back();
    ASSERT_TRUE(world.Exit().IsShowingPanel());
    GameTip& tip = world.game->Tip();
    ASSERT_EQ(GameTip::instance, &tip);
    tip.ShowTip("toast");
    world.RunFor(1.0);
    EXPECT_EQ(tip.InfoText().Alpha(), 1.0f);
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f);
    // The toast is fully visible after 1.0 second and gone after 2.1, while the time scale stays
    // at zero; a timer on scaled time would never advance.
    world.RunFor(1.1);
    EXPECT_EQ(tip.InfoText().Alpha(), 0.0f);

    // This toast is up while Cancel is pressed, so the press has to reach the button beneath it,
    // and the toast has to outlast the panel.
    tip.ShowTip("again");
    world.Tap(world.Exit().CancelButton());
    EXPECT_FALSE(world.Exit().IsShowingPanel());
    EXPECT_EQ(world.Clocks().TimeScale(), speed);
    EXPECT_TRUE(settings.OwnerActiveSelf());
    EXPECT_EQ(tip.InfoText().Alpha(), 1.0f);
}

TEST(FlowExitTest, ExitQuitsOnceAndTheGameWritesItsLastSessionAsItCloses) {
    ExitWorld world;
    // The key may be there from the start, so it is removed to show that the back key wrote it.
    world.prefs.DeleteKey("LASTSESSION");
    world.Back();
    EXPECT_TRUE(world.prefs.HasKey("LASTSESSION")) << "the back key saves first";
    // Removed again, so the key found at the end cannot be the one the back key saved.
    world.prefs.DeleteKey("LASTSESSION");
    world.Tap(world.Exit().ExitButton());
    EXPECT_EQ(world.quits, 1);
    EXPECT_FALSE(world.Exit().IsShowingPanel());
    // Destroys the game while the world and its preferences live on, so what was written on
    // closing can still be read.
    world.game.reset();
    EXPECT_TRUE(world.prefs.HasKey("LASTSESSION"));
}

}  // namespace
}  // namespace cf::testing
