/*
 * Drives the reward skin window through its timed opening, the video and the refusal, and checks
 * what its callback delivers. Offer opens the window and records each result, granting the skin
 * when one comes back. The tests then advance the clock by the window's own durations, tap a
 * button and finish the fake video by hand. The clock must pass a button's delay and growth before
 * a tap, because the buttons start at scale zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/economy/SkinWindowFixture.h"
#include "game/flow/GameStorage.h"

namespace cf {
namespace {

// The icon's pop and settle come first; the waits for the buttons are counted from their end.
constexpr double INTRO = SkinWindowUI::ICON_POP_SECONDS + SkinWindowUI::ICON_SETTLE_SECONDS;

struct SkinWindowTest : ::testing::Test, testing::SkinWindowWorld {
    // One entry for each callback, with null meaning that the player left without the skin. The
    // pointers are compared by address with Skin(id).
    std::vector<const PlayerSkinData*> results;

    // Opens the offer of `id` the way the level-end chain does: a skin that comes back is
    // granted and worn.
    void Offer(int id) {
        window.Show(Skin(id), [this](const PlayerSkinData* skin) {
            results.push_back(skin);
            if (skin) distributor.BuyAndActivateSkin(*skin);
        });
    }

    // The buttons appear by growing, so x alone tells how far one has come: 0 is hidden, 1 is full
    // size.
    float Scale(const UiButton& button) const { return button.Owner().LocalScale().x; }
};

TEST_F(SkinWindowTest, AWatchedVideoGivesTheSkinOnceAndClosesTheWindow) {
    Offer(1);
    RunFor(INTRO + SkinWindowUI::REWARD_SHOW_SECONDS);
    ASSERT_TRUE(window.RewardButton().Interactable());
    Tap(RectOf(window.RewardButton()));
    ASSERT_EQ(adverts.Opened, std::vector<std::string>{std::string(ZLAdsManager::SkinWindow)});
    // Opening the video must not give the skin; only its successful end does.
    EXPECT_TRUE(results.empty());

    adverts.Finish(Zl::ADResult::Success);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], &Skin(1));
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(window.Owner().ActiveSelf());
    EXPECT_EQ(storage.SkinIndex.Value(), 1);
    EXPECT_TRUE(storage.Skins.Contain(1));
    EXPECT_EQ(distributor.CurrentLevelRewardSkin(), nullptr);

    // Nothing on the closed window calls back again.
    window.DefaultButton().Click();
    window.RewardButton().Click();
    RunFor(3.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SkinWindowTest, AFailedVideoLeavesTheOfferOpenAndNoThanksGivesNothing) {
    Offer(2);
    RunFor(INTRO + SkinWindowUI::REWARD_SHOW_SECONDS);
    Tap(RectOf(window.RewardButton()));
    adverts.Finish(Zl::ADResult::Failed);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(window.IsShown());

    // A failed video does not close the offer, so the test waits for the refusal button and leaves
    // through it.
    RunFor(SkinWindowUI::DEFAULT_DELAY_SECONDS + SkinWindowUI::DEFAULT_SHOW_SECONDS);
    Tap(RectOf(window.DefaultButton()));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], nullptr);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(storage.SkinIndex.Value(), 0);
    EXPECT_FALSE(storage.Skins.Contain(2));
}

TEST_F(SkinWindowTest, AVideoThatEndsAfterTheWindowClosedIsIgnored) {
    Offer(1);
    RunFor(INTRO + SkinWindowUI::DEFAULT_DELAY_SECONDS + SkinWindowUI::DEFAULT_SHOW_SECONDS);
    // The video is left unfinished while the other button closes the window, so its success
    // arrives with no offer to pay out.
    Tap(RectOf(window.RewardButton()));
    Tap(RectOf(window.DefaultButton()));
    adverts.Finish(Zl::ADResult::Success);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], nullptr);
    EXPECT_FALSE(storage.Skins.Contain(1));

    // Not even by the next visit, which waits for its own video.
    Offer(4);
    // The earlier success must not carry over: the window stays open and the count stays at the
    // one refusal.
    RunFor(INTRO + SkinWindowUI::REWARD_SHOW_SECONDS);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SkinWindowTest, WithoutAReadyVideoOnlyNoThanksIsOfferedAndItComesTwoSecondsLate) {
    adverts.RewardedReady = false;
    Offer(1);
    RunFor(INTRO);
    EXPECT_TRUE(window.DefaultButton().Interactable());
    // The button already accepts input while its scale is zero, so Interactable alone does not
    // show that it is visible.
    EXPECT_EQ(Scale(window.DefaultButton()), 0.0f);
    // Stops a tenth of a second before the delay ends to prove that the button has not begun to
    // grow; the next step adds that tenth and the growth time.
    RunFor(SkinWindowUI::DEFAULT_DELAY_SECONDS - 0.1);
    EXPECT_EQ(Scale(window.DefaultButton()), 0.0f);
    RunFor(0.1 + SkinWindowUI::DEFAULT_SHOW_SECONDS);
    EXPECT_FLOAT_EQ(Scale(window.DefaultButton()), 1.0f);
    EXPECT_FALSE(window.RewardButton().Interactable());
    EXPECT_EQ(Scale(window.RewardButton()), 0.0f);
}

TEST_F(SkinWindowTest, RunsOnRealTimeAndRewindsTheWobbleOnClose) {
    // Stops scaled time, so anything that still moves must be running on real time.
    time.SetTimeScale(0.0f);
    Offer(5);
    RunFor(INTRO + SkinWindowUI::WOBBLE_OUT_SECONDS * 0.5);
    // Half way through the outward swing the z angle is negative; glm gives radians, so the limit
    // is a little over one degree.
    EXPECT_LT(glm::eulerAngles(window.RewardButtonBase().LocalRotation()).z, -0.02f);
    RunFor(SkinWindowUI::REWARD_SHOW_SECONDS);
    EXPECT_FLOAT_EQ(Scale(window.RewardButton()), 1.0f);

    window.DefaultButton().Click();
    // Closing in mid-wobble must put the angle back to zero, or the next offer would start tilted.
    EXPECT_FLOAT_EQ(glm::eulerAngles(window.RewardButtonBase().LocalRotation()).z, 0.0f);
    ASSERT_EQ(results.size(), 1u);
}

TEST_F(SkinWindowTest, AnOfferWhileOneIsOpenIsRefusedAndTheFirstStays) {
    Offer(1);
    // Created after the first offer, so the message it finds comes from the second call.
    LogCapture log;
    window.Show(Skin(2), [this](const PlayerSkinData* skin) { results.push_back(skin); });
    EXPECT_TRUE(log.Contains("SkinWindowUI"));
    EXPECT_EQ(window.CurrentSkin(), &Skin(1));
}

}  // namespace
}  // namespace cf
