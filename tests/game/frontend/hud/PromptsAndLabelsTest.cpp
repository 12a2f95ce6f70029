/*
 * Drives the start prompt, the level label and the coin counter through a HUD built by the
 * fixture, with no real screen. Each test changes a stored value or calls the prompt, advances
 * frames, then reads back the label text, the text's scale or the names recorded in ads.Calls.
 * Stored values reach the labels at once, while the prompt's ad calls and its deactivation wait
 * for the next frame, so the number of frames run is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/fixtures/HudFixture.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/CoinsLabelUI.h"
#include "game/frontend/hud/LevelLabelUI.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/hud/TapToStartUI.h"

namespace cf {
namespace {

using testing::HudTest;

struct PromptTest : HudTest {
    // Must stay declared before prompt, which is a reference into this HUD and is initialised from
    // it.
    Hud hud = BuildHud();
    TapToStartUI& prompt = *hud.Canvas.TapToStart;
    float TextScale() const { return prompt.Text().Owner().LocalScale().x; }
};

TEST_F(PromptTest, ShowActivatesAndPutsUpTheVideoItemOnTheNextFrame) {
    prompt.Show();
    EXPECT_TRUE(prompt.OwnerActiveSelf());
    EXPECT_TRUE(ads.Calls.empty());
    Frame();
    EXPECT_EQ(ads.Calls, std::vector<std::string>{"showZlPushItem"});
}

TEST_F(PromptTest, HideTakesTheVideoItemDownAndDeactivatesOnTheNextFrame) {
    prompt.Show();
    Frame();
    prompt.Hide();
    EXPECT_TRUE(prompt.OwnerActiveSelf());
    Frame();
    EXPECT_FALSE(prompt.OwnerActiveSelf());
    EXPECT_EQ(ads.Calls, (std::vector<std::string>{"showZlPushItem", "hideZlPushItem"}));
}

TEST_F(PromptTest, HidingAHiddenPromptCallsNothing) {
    prompt.Hide();
    // Half a second rather than a single frame, so that a late call would be caught too.
    RunFor(0.5);
    EXPECT_TRUE(ads.Calls.empty());
}

TEST_F(PromptTest, AShowRightAfterAHideWins) {
    prompt.Show();
    Frame();
    prompt.Hide();
    prompt.Show();
    RunFor(0.5);
    EXPECT_TRUE(prompt.OwnerActiveSelf());
    // The second Show cancels the waiting hide, so no hide call appears, yet it still asks for the
    // item again.
    EXPECT_EQ(ads.Calls, (std::vector<std::string>{"showZlPushItem", "showZlPushItem"}));
}

TEST_F(PromptTest, PulsesThenRestsForASecondOnRealTime) {
    // With scaled time stopped, only a pulse that runs on real time can move the scale.
    time.SetTimeScale(0.0f);
    prompt.Show();
    float largest = 1.0f;
    // The small margin absorbs rounding in the summed steps, which could otherwise add a frame
    // beyond the end of the pulse.
    for (double t = 0.0; t < TapToStartUI::PUNCH_SECONDS - 1e-9; t += STEP) {
        Frame();
        largest = std::max(largest, TextScale());
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_FLOAT_EQ(TextScale(), 1.0f);
    // Stops two frames short of the pause's end, where the text must still be at rest; the next
    // 0.1 seconds cross into the following pulse.
    RunFor(TapToStartUI::PAUSE_SECONDS - 2 * STEP);
    EXPECT_FLOAT_EQ(TextScale(), 1.0f);
    RunFor(0.1);
    EXPECT_NE(TextScale(), 1.0f);  // the next pulse
}

struct LevelCase {
    std::int32_t Index;
    std::string Text;
};

struct LevelLabelTest : HudTest, ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelLabelTest, ShowsTheWordASpaceAndTheIndexPlusOne) {
    storage.LevelIndex.SetValue(GetParam().Index);
    Hud hud = BuildHud();
    EXPECT_EQ(hud.LevelLabel.Owner().GetComponentInChildren<UiText>()->Text(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Hud, LevelLabelTest,
                         ::testing::Values(LevelCase{0, "Level 1"}, LevelCase{4, "Level 5"}, LevelCase{99, "Level 100"}),
                         [](const auto& test) { return "Index" + std::to_string(test.param.Index); });

TEST_F(HudTest, TheLevelLabelFollowsTheStoredIndex) {
    Hud hud = BuildHud();
    storage.LevelIndex.SetValue(6);
    EXPECT_EQ(hud.LevelLabel.Owner().GetComponentInChildren<UiText>()->Text(), "Level 7");
}

TEST_F(HudTest, TheCoinCounterShowsTheStoredCoinsAndPunchesOnEveryChange) {
    storage.Coins.SetValue(120);
    Hud hud = BuildHud();
    UiText& number = hud.CoinsLabel.Text();
    EXPECT_EQ(number.Text(), "120");
    // Lets any punch from building the HUD run out, so the growth measured below comes from the
    // change to 135.
    RunFor(settings.CoinsLabel.PunchDuration);
    EXPECT_FLOAT_EQ(number.Owner().LocalScale().x, 1.0f);

    storage.Coins.SetValue(135);
    EXPECT_EQ(number.Text(), "135");
    RunFor(settings.CoinsLabel.PunchDuration * 0.25);
    EXPECT_GT(number.Owner().LocalScale().x, 1.0f);
    // A change in the middle of a punch starts again from rest.
    storage.Coins.SetValue(150);
    EXPECT_FLOAT_EQ(number.Owner().LocalScale().x, 1.0f);
    RunFor(settings.CoinsLabel.PunchDuration);
    EXPECT_EQ(number.Text(), "150");
    EXPECT_FLOAT_EQ(number.Owner().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace cf
