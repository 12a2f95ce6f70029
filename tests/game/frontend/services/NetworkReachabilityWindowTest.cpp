/*
 * Checks when the no-network window holds play up and what lets it go on. Show either calls back
 * at once or opens the window; after that the way out is a tap on one of the two buttons, followed
 * by its punch animation and a new look at the conditions. The tests steer the network, the stored
 * purchase, the switch and the offer's answer, and count the callbacks.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/services/NetworkWindowFixture.h"

namespace cf {
namespace {

using testing::InternetBlock;

struct BlockCase {
    bool Reachable;
    bool NoAds;
    bool InternetBlockSwitch;
    bool Blocks;
};

class NetworkWindowBlocking : public ::testing::TestWithParam<BlockCase>, public testing::NetworkWindowWorld {};

// Only a device with no network, no advert removal bought and the remote switch on is held up;
// in every other case the flow passes within Show.
TEST_P(NetworkWindowBlocking, OnlyWithoutNetworkNoAdsOrTheSwitchOff) {
    const BlockCase& c = GetParam();
    InternetBlock block(c.InternetBlockSwitch);
    network.SetOffline(!c.Reachable);
    storage.NoAds.SetValue(c.NoAds);
    Show();
    EXPECT_EQ(window.CanShow(), c.Blocks);
    EXPECT_EQ(calledBack, c.Blocks ? 0 : 1);
    EXPECT_EQ(window.IsShown(), c.Blocks);
    // A further second must change nothing: a flow that passed is not called back again, and one
    // that is held up does not slip through with time.
    RunFor(1.0);
    EXPECT_EQ(calledBack, c.Blocks ? 0 : 1);
}

// Three flags give eight combinations and all eight are listed. Only the first one blocks, so
// changing any single flag of it must let play go on.
INSTANTIATE_TEST_SUITE_P(Rules, NetworkWindowBlocking,
                         ::testing::Values(BlockCase{false, false, true, true}, BlockCase{false, false, false, false},
                                           BlockCase{false, true, true, false}, BlockCase{true, false, true, false},
                                           BlockCase{true, true, true, false}, BlockCase{true, false, false, false},
                                           BlockCase{false, true, false, false}, BlockCase{true, true, false, false}));

// Held up: no network, no advert removal, the switch on.
struct NetworkWindowTest : ::testing::Test, testing::NetworkWindowWorld {
    InternetBlock block{true};

    NetworkWindowTest() { network.SetOffline(true); }
};

TEST_F(NetworkWindowTest, TheButtonsWaitForThePopAndTheReturnedNetworkWaitsForTryAgain) {
    Show();
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS * 0.5);
    EXPECT_FALSE(window.TryAgainButton().Interactable());
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS * 0.5);
    EXPECT_FLOAT_EQ(window.Main().LocalScale().x, 1.0f);
    ASSERT_TRUE(window.TryAgainButton().Interactable());

    network.SetOffline(false);
    // The return of the network does not close the window by itself, however long it stays open;
    // the player has to tap.
    RunFor(3.0);
    EXPECT_EQ(calledBack, 0);
    EXPECT_TRUE(window.IsShown());

    Tap(RectOf(window.TryAgainButton()));
    // The button is locked during its punch, and the conditions are looked at only when the punch
    // ends. That is why the callback is expected after the next run of frames.
    EXPECT_FALSE(window.TryAgainButton().Interactable());
    RunFor(NetworkReachabilityWindowUI::TRY_AGAIN_PUNCH_SECONDS);
    EXPECT_EQ(calledBack, 1);
    EXPECT_FALSE(window.IsShown());
}

TEST_F(NetworkWindowTest, TryingAgainStillOfflineKeepsTheWindowAndTheButton) {
    Show();
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS);
    Tap(RectOf(window.TryAgainButton()));
    RunFor(NetworkReachabilityWindowUI::TRY_AGAIN_PUNCH_SECONDS);
    EXPECT_EQ(calledBack, 0);
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(window.TryAgainButton().Interactable());
    EXPECT_FLOAT_EQ(window.TryAgainButton().Owner().LocalScale().x, 1.0f);
}

TEST_F(NetworkWindowTest, ACancelledNoAdsOfferBringsTheWindowBackAndAPurchaseLetsPlayGoOn) {
    Show();
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS);
    Tap(RectOf(window.NoAdsButton()));
    RunFor(NetworkReachabilityWindowUI::NO_ADS_PUNCH_SECONDS);
    ASSERT_EQ(noads.Shown.size(), 1u);
    EXPECT_FALSE(window.IsShown());

    noads.Answer(false);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(calledBack, 0);

    // The window that came back pops in anew, and its buttons take no taps until that has
    // finished.
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS);
    Tap(RectOf(window.NoAdsButton()));
    RunFor(NetworkReachabilityWindowUI::NO_ADS_PUNCH_SECONDS);
    // The scripted offer only passes an answer on, so the test stores the purchase itself, and
    // does so before answering. The stored value is also what lets the later Show pass while the
    // network is still off.
    storage.NoAds.SetValue(true);
    noads.Answer(true);
    EXPECT_EQ(calledBack, 1);
    EXPECT_FALSE(window.IsShown());

    // From now on the window never holds play up, even without a network.
    Show();
    EXPECT_EQ(calledBack, 2);
}

TEST_F(NetworkWindowTest, AnOfferCancelledOnceTheNetworkIsBackLetsPlayGoOn) {
    Show();
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS);
    Tap(RectOf(window.NoAdsButton()));
    RunFor(NetworkReachabilityWindowUI::NO_ADS_PUNCH_SECONDS);
    network.SetOffline(false);
    // The purchase was declined, but the conditions are looked at again after the answer. With the
    // network back there is no reason to reopen the window.
    noads.Answer(false);
    EXPECT_EQ(calledBack, 1);
    EXPECT_FALSE(window.IsShown());
}

TEST_F(NetworkWindowTest, EachShowCallsBackOnce) {
    Show();
    RunFor(NetworkReachabilityWindowUI::POP_SECONDS);
    network.SetOffline(false);
    Tap(RectOf(window.TryAgainButton()));
    RunFor(NetworkReachabilityWindowUI::TRY_AGAIN_PUNCH_SECONDS);
    // Clicks the button directly, although the window is already closed, to show that a finished
    // Show cannot call back a second time.
    window.TryAgainButton().Click();
    RunFor(1.0);
    EXPECT_EQ(calledBack, 1);
}

TEST(NetworkWindowWithoutOffer, HasNoNoAdsButton) {
    testing::NetworkWindowWorld world(Language::English, false);
    InternetBlock block(true);
    world.network.SetOffline(true);
    world.Show();
    EXPECT_TRUE(world.window.IsShown());
    EXPECT_FALSE(world.window.NoAdsButton().Owner().ActiveInHierarchy());
}

}  // namespace
}  // namespace cf
