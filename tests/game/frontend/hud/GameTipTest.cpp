/*
 * Tests the on-screen tip, which shows a text for a fixed real time, and a component that turns
 * its object a little each frame. The tip is built on the test canvas as the fixture is
 * constructed, and its visibility is read from the text's alpha. Timers and destruction advance
 * only when a test steps frames.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/fixtures/HudFixture.h"
#include "game/frontend/hud/GameTip.h"
#include "game/frontend/hud/GameTipBuilder.h"
#include "game/frontend/hud/Rotate2D.h"

namespace cf::testing {
namespace {

struct GameTipTest : HudTest {
    GameTip& tip = GameTipBuilder::Build(canvasObject, HudDependencies{services, settings, storage, colors, core, ads});
    float Shown() const { return tip.InfoText().Alpha(); }
};

TEST_F(GameTipTest, ShowsForTwoSecondsOfRealTimeEvenWithTheGameStopped) {
    EXPECT_EQ(GameTip::instance, &tip);
    EXPECT_EQ(Shown(), 0.0f) << "transparent from the start";
    time.SetTimeScale(0.0f);
    tip.ShowTip("Saved");
    EXPECT_EQ(tip.InfoText().Text(), "Saved");
    EXPECT_EQ(Shown(), 1.0f);
    // RunFor rounds up to whole frames: with two seconds of showing, 1.9 s takes 122 frames (1.906
    // s), and the next 0.2 s brings the total to about 2.11 s.
    RunFor(GameTip::SHOW_SECONDS - 0.1);
    EXPECT_EQ(Shown(), 1.0f);
    RunFor(0.2);
    EXPECT_EQ(Shown(), 0.0f);
}

TEST_F(GameTipTest, ANewTipReplacesTheOneShowingAndGetsItsFullTime) {
    tip.ShowTip("first");
    RunFor(1.5);
    tip.ShowTip("second");
    // Three seconds have now passed since the first tip, so its hide would have blanked the second
    // if it were still pending.
    RunFor(1.5);
    EXPECT_EQ(tip.InfoText().Text(), "second");
    EXPECT_EQ(Shown(), 1.0f);
    RunFor(0.6);
    EXPECT_EQ(Shown(), 0.0f);
}

TEST_F(GameTipTest, GoneItIsNoLongerTheInstanceAndItsWaitEnds) {
    tip.ShowTip("bye");
    tip.DestroyOwner();
    // Destruction is carried out at the end of a frame. After this the tip reference must not be
    // used.
    Frame();
    EXPECT_EQ(GameTip::instance, nullptr);
    RunFor(GameTip::SHOW_SECONDS + 0.1);  // the hide must not reach the gone text
}

TEST_F(HudTest, Rotate2DTurnsBySpeedDegreesEachFrameWhileActive) {
    SceneObject& spinner = scene.CreateObject("Spinner", &canvasObject);
    Rotate2D& rotate = spinner.AddComponent<Rotate2D>(updates);
    EXPECT_EQ(rotate.speed, 3.0f);
    const auto degrees = [&] { return glm::degrees(glm::eulerAngles(spinner.LocalRotation()).z); };
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(degrees(), 30.0f, 1e-3f);

    spinner.SetActive(false);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(degrees(), 30.0f, 1e-3f);

    spinner.SetActive(true);
    rotate.speed = -6.0f;
    for (int i = 0; i < 10; ++i) Frame();
    // Speed counts degrees per frame, not per second: 30 + 10 * -6 = -30.
    EXPECT_NEAR(degrees(), -30.0f, 1e-3f);
}

}  // namespace
}  // namespace cf::testing
