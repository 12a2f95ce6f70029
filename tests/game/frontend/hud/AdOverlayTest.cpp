/*
 * Opens adverts through the simulated provider and follows the overlay from countdown to close
 * button to the reported result. The provider's callback stores the last outcome and counts the
 * calls, so a test can tell one report from two. The result is checked after a further frame or
 * tap.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/fixtures/HudFixture.h"
#include "game/frontend/hud/AdOverlayUI.h"

namespace cf {
namespace {

// The simulated provider with the overlay attached: adverts end when the player closes them.
struct AdOverlayTest : testing::HudTest {
    // Declared before the overlay, whose reference is taken from it.
    Hud hud = BuildHud();
    AdOverlayUI& overlay = *hud.AdOverlay;
    std::optional<Zl::ADResult> outcome;
    int outcomes = 0;

    void Open(const std::string& name = "level_win") {
        ASSERT_TRUE(adProvider.Open(name, [this](Zl::ADResult result) {
            outcome = result;
            ++outcomes;
        }));
    }
    const float delay = settings.Advert.CloseDelay;
};

TEST_F(AdOverlayTest, CountsDownOnRealTimeThenClosingReportsTheAdvertWatched) {
    time.SetTimeScale(0.0f);  // as the ad facade does while an advert is open
    Open();
    EXPECT_TRUE(overlay.OwnerActiveSelf());
    EXPECT_EQ(overlay.CountdownHint().Text(), "Close in 5s");
    RunFor(2.0);
    EXPECT_EQ(overlay.CountdownHint().Text(), "Close in 3s");
    EXPECT_FALSE(overlay.CloseButton().Owner().ActiveInHierarchy());

    overlay.CloseButton().Click();  // not there yet: nothing happens
    // Two seconds have passed, so this stops one step short of the full delay, and the single
    // Frame below brings the button.
    RunFor(delay - 2.0 - STEP);
    EXPECT_FALSE(overlay.CloseButton().Owner().ActiveInHierarchy());
    EXPECT_FALSE(outcome.has_value());
    Frame();
    EXPECT_FLOAT_EQ(overlay.Remaining(), 0.0f);
    EXPECT_TRUE(overlay.CloseButton().Owner().ActiveInHierarchy());

    RunFor(AdOverlayUI::POP_SECONDS);  // the button pops in from nothing
    // A tap goes through the canvas and needs the button at a size that can be hit, while Click
    // above calls it directly.
    Tap(UiRect::On(overlay.CloseButton().Owner()));
    EXPECT_FALSE(overlay.OwnerActiveSelf());
    EXPECT_EQ(outcome, Zl::ADResult::Success);
    // Runs on to show that the result is not reported a second time.
    RunFor(1.0);
    EXPECT_EQ(outcomes, 1);
}

TEST_F(AdOverlayTest, TheOverlayTakesEveryPressWhileItShows) {
    Open();
    EXPECT_TRUE(canvas.IsPointerOverUI({360.0f, 1200.0f}));
    EXPECT_TRUE(canvas.IsPointerOverUI({20.0f, 640.0f}));
}

TEST_F(AdOverlayTest, AnAdvertTheGameClosesIsTakenAwayAndReportedAsBrokenOff) {
    Open("rewarded");
    RunFor(1.0);
    adProvider.Close("rewarded");
    EXPECT_FALSE(overlay.OwnerActiveSelf());
    Frame();
    EXPECT_EQ(outcome, Zl::ADResult::Failed);
}

TEST_F(AdOverlayTest, TheNextAdvertStartsItsOwnCountdown) {
    Open();
    RunFor(delay);
    overlay.CloseButton().Click();
    Frame();
    Open("rewarded");
    // The first advert used up its whole delay, so a countdown carried over would not read 5 here.
    EXPECT_EQ(overlay.CountdownHint().Text(), "Close in 5s");
    EXPECT_FALSE(overlay.CloseButton().Owner().ActiveInHierarchy());
    RunFor(delay);
    overlay.CloseButton().Click();
    Frame();
    EXPECT_EQ(outcomes, 2);
}

}  // namespace
}  // namespace cf
