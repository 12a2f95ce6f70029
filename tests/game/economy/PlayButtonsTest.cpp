/*
 * Drives the restart and skip buttons through showing and hiding, using simulated frames instead
 * of real waiting. A button counts as shown when its scale reaches 1 and as hidden at scale 0, and
 * RunFor must cover the animation before the scale is read. The skip button also waits for a delay
 * in game time before it appears.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EconomyFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/SkipUI.h"

namespace cf {
namespace {

class PlayButtons : public testing::EconomyTest {
protected:
    void SetUp() override {
        // Set before BuildScreens so that the screens are built with a two-second delay, which the
        // waits below are measured against.
        economy.Skip.ShowDelay = 2.0f;
        screens.emplace(BuildScreens());
    }
    std::optional<EconomyScreens> screens;
};

TEST_F(PlayButtons, TheRestartButtonBouncesInAndReportsClicks) {
    RestartButtonUI& restart = screens->RestartButton;
    int clicks = 0;
    // Declared after clicks, so it is destroyed before the counter its callback refers to.
    Disposable counting = restart.Clicked().Subscribe([&clicks](const Unit&) { ++clicks; });
    EXPECT_FALSE(restart.Button().Interactable());
    restart.Show();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(restart.Owner().LocalScale().x, 1.0f);
    Tap(UiRect::On(restart.Owner()));
    EXPECT_EQ(clicks, 1);
    restart.Hide();
    RunFor(0.6);
    EXPECT_EQ(restart.Owner().LocalScale().x, 0.0f);
    // Click is called directly, without a tap position, so the unchanged count shows that the
    // hidden button itself ignores it.
    restart.Button().Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayButtons, TheSkipButtonWaitsForGameTime) {
    SkipUI& skip = screens->SkipButton;
    skip.Show();
    time.SetTimeScale(0.0f);
    // Longer than the two-second delay, so only the stopped time scale can be holding the button
    // back.
    RunFor(3.0);
    EXPECT_FALSE(skip.Button().Interactable()) << "no game time has passed";
    time.SetTimeScale(1.0f);
    RunFor(2.1);
    EXPECT_TRUE(skip.Button().Interactable());
    RunFor(0.6);
    EXPECT_FLOAT_EQ(skip.Owner().LocalScale().x, 1.0f);
}

TEST_F(PlayButtons, HidingTheSkipButtonCancelsAPendingShow) {
    SkipUI& skip = screens->SkipButton;
    skip.Show();
    RunFor(1.0);
    skip.Hide();
    // One second had passed before Hide; these three would carry a surviving timer well past its
    // two-second delay.
    RunFor(3.0);
    EXPECT_FALSE(skip.Button().Interactable());
    EXPECT_EQ(skip.Owner().LocalScale().x, 0.0f);
    EXPECT_FALSE(skip.IsShowPending());
}

}  // namespace
}  // namespace cf
