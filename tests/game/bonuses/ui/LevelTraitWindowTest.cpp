#include <gtest/gtest.h>

#include <algorithm>

#include "BonusUiFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace cf {
namespace {

using testing::BonusUiWorld;

struct LevelTraitWindowTest : ::testing::Test, BonusUiWorld {
    static constexpr double STEP = BonusUiWorld::STEP;
};

TEST_F(LevelTraitWindowTest, StartsHiddenAndCloseOnAHiddenWindowDoesNothing) {
    EXPECT_FALSE(window.IsShown());
    window.Close();
    RunFor(1.0);
    EXPECT_FALSE(window.IsShown());
    // Nothing was left half-closed: a showing afterwards stays.
    window.ShowBonus(freeze, 3.0f);
    RunFor(1.0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(window.IsButtonPressable());
}

TEST_F(LevelTraitWindowTest, TheRimEmptiesOverTheDurationThenTimerOverComesOnce) {
    window.ShowBonus(freeze, 4.0f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Parts().Main.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Rim(), 1.0f);
    EXPECT_FLOAT_EQ(Parts().TraitButtonCircle.Owner().LocalScale().x, 0.0f);
    RunFor(2.0);
    EXPECT_NEAR(Rim(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Parts().TraitButtonCircle.Owner().LocalScale().x, 1.0f);
    RunFor(2.0 - STEP);
    EXPECT_EQ(timerOvers, 0);
    Frame();
    EXPECT_EQ(timerOvers, 1);
    EXPECT_FLOAT_EQ(Rim(), 0.0f);
    // The window stays until its owner closes it, and raises nothing more.
    RunFor(3.0);
    EXPECT_EQ(timerOvers, 1);
    EXPECT_TRUE(window.IsShown());
}

// The owner closes before the rim has emptied, at different moments; the shrink takes 0.5 s,
// and the rim's end falling inside it raises nothing either.
TEST_F(LevelTraitWindowTest, CloseDuringTheCountdownRaisesNoTimerOver) {
    for (const double closeAt : {0.0, 1.0, 2.75, 3.0 - STEP}) {
        SCOPED_TRACE(closeAt);
        timerOvers = 0;
        window.ShowBonus(freeze, 3.0f);
        RunFor(closeAt);
        window.Close();
        EXPECT_FALSE(window.IsButtonPressable());
        EXPECT_TRUE(window.IsShown());
        RunFor(LevelTraitWindowUI::CLOSE_SECONDS);
        EXPECT_FALSE(window.IsShown());
        EXPECT_FLOAT_EQ(Parts().TraitButtonRect.Owner().LocalScale().x, 0.0f);
        RunFor(4.0);
        EXPECT_EQ(timerOvers, 0);
    }
}

// A trait of 10 s: the panel announces it, flies into the button, and 2.5 s after ShowTrait the
// button is offered; its rim then empties in 10 s.
TEST_F(LevelTraitWindowTest, ATraitTurnsIntoTheButtonAfterTwoAndAHalfSeconds) {
    const RectAnchors panelAnchors = Parts().Main.Anchors();
    const glm::vec2 panelPlace = Parts().Main.AnchoredPosition();
    window.ShowTrait(freeze, 10.0f);
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(Parts().Main.Owner().ActiveSelf());
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Parts().BannerText.Text(), "Freeze");
    RunFor(1.0);
    EXPECT_NEAR(Parts().Main.Owner().LocalScale().x, 1.0f, 1e-3f) << "grown and punched";
    EXPECT_FLOAT_EQ(Parts().Banner.Owner().LocalScale().x, 1.0f);
    RunFor(1.25);
    EXPECT_LT(Parts().Banner.Owner().LocalScale().x, 1.0f) << "the name banner shrinks as the panel flies";
    EXPECT_NE(Parts().Main.AnchoredPosition(), panelPlace);
    RunFor(0.25 - STEP);
    EXPECT_FALSE(ButtonShown());
    Frame();
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(window.IsButtonPressable());
    EXPECT_FALSE(Parts().Main.Owner().ActiveSelf());
    EXPECT_EQ(Parts().Main.Anchors().min, panelAnchors.min);
    EXPECT_EQ(Parts().Main.AnchoredPosition(), panelPlace) << "the panel's own place is back for the next trait";
    EXPECT_FLOAT_EQ(Rim(), 1.0f);
    RunFor(5.0);
    EXPECT_NEAR(Rim(), 0.5f, 0.01f);
    RunFor(5.0 - STEP);
    EXPECT_EQ(timerOvers, 0);
    Frame();
    EXPECT_EQ(timerOvers, 1);
}

// Closed while the panel still announces the trait (the level went, say): the button never
// comes, and the panel is back in its place.
TEST_F(LevelTraitWindowTest, CloseDuringATraitsAnnouncementKeepsTheButtonAway) {
    const glm::vec2 panelPlace = Parts().Main.AnchoredPosition();
    window.ShowTrait(freeze, 10.0f);
    RunFor(2.25);
    window.Close();
    RunFor(LevelTraitWindowUI::CLOSE_SECONDS);
    EXPECT_FALSE(window.IsShown());
    RunFor(15.0);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(timerOvers, 0);
    EXPECT_EQ(Parts().Main.AnchoredPosition(), panelPlace);
}

// Each press pulses the button and raises Clicked; presses in quick succession too, and the
// button is back at its size afterwards.
TEST_F(LevelTraitWindowTest, EveryPressOfTheButtonRaisesClicked) {
    window.ShowBonus(bomb, 20.0f);
    RunFor(0.5);
    const UiRect& button = Parts().TraitButtonRect;
    Tap(button);
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_LT(button.Owner().LocalScale().x, 1.0f) << "the press pulse squeezes the button";
    Tap(button);
    Tap(button);
    EXPECT_EQ(clicks, 3);
    RunFor(LevelTraitWindowUI::PRESS_SECONDS);
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1.0f);
    // A closing button takes no more presses.
    window.Close();
    Tap(button);
    EXPECT_EQ(clicks, 3);
}

// The offer runs on game time: while a rewarded video (or a menu) holds the game, the rim
// stands still.
TEST_F(LevelTraitWindowTest, TheRimStandsStillWhileGameTimeIsPaused) {
    window.ShowBonus(freeze, 4.0f);
    RunFor(1.0);
    const float before = Rim();
    time.SetTimeScale(0.0f);
    RunFor(10.0);
    EXPECT_FLOAT_EQ(Rim(), before);
    EXPECT_EQ(timerOvers, 0);
    time.SetTimeScale(1.0f);
    RunFor(3.0);
    EXPECT_EQ(timerOvers, 1);
}

// A new offer replaces the one on show: the old rim does not expire it early, and a close on
// its way does not hide it.
TEST_F(LevelTraitWindowTest, ANewShowingReplacesTheOldOne) {
    window.ShowBonus(freeze, 3.0f);
    RunFor(2.0);
    window.ShowBonus(bomb, 3.0f);
    RunFor(2.0);
    EXPECT_EQ(timerOvers, 0) << "the first rim's end is gone with it";
    RunFor(1.0);
    EXPECT_EQ(timerOvers, 1);

    window.Close();
    RunFor(0.25);
    window.ShowBonus(freeze, 3.0f);
    RunFor(1.0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(window.IsButtonPressable());
    EXPECT_FLOAT_EQ(Parts().TraitButtonRect.Owner().LocalScale().x, 1.0f);
}

// While the button waits, its icon pulses: after a second at rest it swells to 1.2, settles,
// swells to 1.15 and settles, in 0.2 s each, over and over.
TEST_F(LevelTraitWindowTest, TheIconPulsesWhileTheButtonWaits) {
    window.ShowBonus(freeze, 30.0f);
    const SceneObject& icon = Parts().TraitButtonIcon.Owner();
    // The largest scale in each stretch of time.
    const auto largest = [&](double seconds) {
        float most = 0.0f;
        for (; seconds > 1e-9; seconds -= STEP) {
            Frame();
            most = std::max(most, icon.LocalScale().x);
        }
        return most;
    };
    EXPECT_FLOAT_EQ(largest(1.0), 1.0f) << "the wait";
    EXPECT_NEAR(largest(0.4), 1.2f, 0.005f);
    EXPECT_NEAR(largest(0.4), 1.15f, 0.005f);
    EXPECT_NEAR(icon.LocalScale().x, 1.0f, 0.005f);
    EXPECT_NEAR(largest(0.95), 1.0f, 0.005f) << "the next wait";
    EXPECT_NEAR(largest(0.45), 1.2f, 0.005f) << "the next round";
}

}  // namespace
}  // namespace cf
