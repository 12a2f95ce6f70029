/*
 * Plays the purchase that removes adverts through its windows: the no-network window leads to the
 * offer, the offer to the store's confirmation, and the answer there to the NoAds flag and the
 * record on disk. PurchaseWorld sets this up; OpenOffer must come before AskToBuy, because the
 * second taps a button of the window that the first brings up. The last two tests use a plain
 * FlowWorld with the flag already stored, and check what it changes elsewhere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ads/IntersitialAdDispatcher.h"
#include "game/ads/NoAdsButton.h"
#include "game/ads/NoAdsMenuButtonUI.h"
#include "game/ads/NoadsWindowUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/PurchaseOverlayUI.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"
#include "game/frontend/services/NetworkWindowFixture.h"
#include "publisher/TempDir.h"

namespace cf::testing {
namespace {

using ::testing::HasSubstr;

// The game started offline with the no-network window's block on, the simulated store keeping
// its record in the test's folder: the window holds play up at start-up and offers the removal
// of adverts. Every step goes through the pointer, as the player's would.
struct PurchaseWorld : FlowWorld {
    explicit PurchaseWorld(const std::string& purchasesPath, bool storedNoAds = false)
        : FlowWorld({.Offline = true, .StoredNoAds = storedNoAds, .PurchasesPath = purchasesPath}) {
        // Subscribed before Start(), so that an outcome sent during start-up is recorded too.
        game->NoadsWindow().BuyButton().Outcomes().Subscribe([this](const PurchaseOutcome& outcome) {
            // One string per outcome, such as "com.cellfront.noads succeeded" or
            // "com.cellfront.noads failed: cancelled", so a single comparison checks the product,
            // the result, the order and the number of outcomes.
            outcomes.push_back(outcome.Product + (outcome.Succeeded ? " succeeded" : " failed: " + outcome.Reason));
        }).AddTo(lifetime);
        Start();
        Frames(2);
    }

    NetworkReachabilityWindowUI& NoNetwork() { return *Screens().NetworkReachability; }
    NoadsWindowUI& Offer() { return game->NoadsWindow(); }
    PurchaseOverlayUI& Confirmation() { return *game->HeadsUpDisplay().PurchaseOverlay; }
    bool NoAds() { return game->Storage().NoAds.Value(); }

    // The no-network window's no-ads button once the window has popped in, then the offer's pop.
    void OpenOffer() {
        // A failed ASSERT_ returns from this helper only; the calling test goes on with its next
        // step.
        ASSERT_TRUE(NoNetwork().IsShown());
        RunFor(1.0);
        Tap(NoNetwork().NoAdsButton());
        RunFor(1.5);
        ASSERT_TRUE(Offer().IsShown());
    }
    // The offer's buy button, then the store's confirmation a frame later.
    void AskToBuy() {
        Tap(Offer().BuyButton().Button());
        Frames(2);
        ASSERT_TRUE(Confirmation().IsShowing());
    }

    // As a member this is set up after the FlowWorld base but before the constructor's body, so
    // the block is already on when Start() runs there.
    InternetBlock block{true};
    std::vector<std::string> outcomes;
    // Declared after outcomes and so destroyed before it: the subscription kept here writes to
    // that vector.
    Lifetime lifetime;
};

TEST(NoAdsPurchaseTest, BoughtThroughTheOfferAndTheStoresConfirmationItLetsPlayGoOn) {
    TempDir dir;
    // The folder is declared before the world, so it outlives the world that keeps its record in
    // it.
    PurchaseWorld world(dir.File("store.json"));
    ASSERT_EQ(world.State(), "NetworkReachabilityState");
    world.OpenOffer();
    EXPECT_FALSE(world.NoNetwork().IsShown());
    EXPECT_EQ(world.Offer().BuyButton().CostText().Text(), "¥6.00") << "the price as the store gives it";

    world.AskToBuy();
    EXPECT_THAT(world.Confirmation().Message().Text(), HasSubstr("Remove Ads"));
    EXPECT_THAT(world.Confirmation().Message().Text(), HasSubstr("¥6.00"));
    // Asking to buy grants nothing yet; the flag may turn true only after the tap on the
    // confirmation's own buy button.
    EXPECT_FALSE(world.NoAds());
    world.Tap(world.Confirmation().BuyButton());
    world.Frames(3);

    EXPECT_TRUE(world.NoAds());
    EXPECT_FALSE(world.Confirmation().IsShowing());
    EXPECT_FALSE(world.Offer().IsShown());
    EXPECT_FALSE(world.NoNetwork().IsShown());
    // Only leaving this state matters here, so the test does not tie itself to the state that
    // start-up reaches next.
    EXPECT_NE(world.State(), "NetworkReachabilityState");
    EXPECT_EQ(world.outcomes, (std::vector<std::string>{"com.cellfront.noads succeeded"}));
    // The restore at a later start-up depends on this record, so the flag alone is not enough.
    EXPECT_THAT(dir.Read("store.json"), HasSubstr("com.cellfront.noads"));
}

// The save is gone (a new install, a wiped phone): the store's own record brings the purchase
// back at start-up, and the no-network window stays away.
TEST(NoAdsPurchaseTest, APurchaseIsRestoredAfterTheSaveWasWiped) {
    TempDir dir;
    {
        // The inner scope ends this world, and its network block with it, before the second is
        // built; the folder stays for both.
        PurchaseWorld first(dir.File("store.json"));
        first.OpenOffer();
        first.AskToBuy();
        first.Tap(first.Confirmation().BuyButton());
        first.Frames(3);
        ASSERT_TRUE(first.NoAds());
    }
    // The same record, but storedNoAds keeps its default of false, so a true flag can only come
    // from the store's file.
    PurchaseWorld second(dir.File("store.json"));
    EXPECT_TRUE(second.NoAds());
    EXPECT_FALSE(second.NoNetwork().IsShown());
    EXPECT_NE(second.State(), "NetworkReachabilityState");
}

TEST(NoAdsPurchaseTest, CancellingTheOfferGoesBackToTheNoNetworkWindow) {
    TempDir dir;
    PurchaseWorld world(dir.File("store.json"));
    world.OpenOffer();
    world.Tap(world.Offer().CancelButton());
    world.Frames(2);
    EXPECT_FALSE(world.Offer().IsShown());
    // Still offline and nothing bought, so start-up is held where it was, with its window up
    // again.
    EXPECT_TRUE(world.NoNetwork().IsShown());
    EXPECT_FALSE(world.NoAds());
    EXPECT_EQ(world.State(), "NetworkReachabilityState");
}

// Cancelled in the store: a failed purchase. Nothing changes and the offer stays open.
TEST(NoAdsPurchaseTest, APurchaseThatFailsInTheStoreLeavesTheOfferOpen) {
    TempDir dir;
    PurchaseWorld world(dir.File("store.json"));
    world.OpenOffer();
    world.AskToBuy();
    world.Tap(world.Confirmation().CancelButton());
    world.Frames(3);
    EXPECT_FALSE(world.Confirmation().IsShowing());
    EXPECT_TRUE(world.Offer().IsShown());
    // Both buttons must take taps again, or the player could neither leave the offer nor try once
    // more.
    EXPECT_TRUE(world.Offer().CancelButton().Interactable());
    EXPECT_TRUE(world.Offer().BuyButton().Button().Interactable());
    EXPECT_FALSE(world.NoAds());
    EXPECT_EQ(world.outcomes, (std::vector<std::string>{"com.cellfront.noads failed: cancelled"}));
    // A record left by a failed purchase could be restored at the next start-up as if it had been
    // paid for.
    EXPECT_FALSE(std::filesystem::exists(dir.File("store.json")));

    // No OpenOffer this time: the offer is still open, so its buy button can be tapped directly.
    world.AskToBuy();
    world.Tap(world.Confirmation().BuyButton());
    world.Frames(3);
    EXPECT_TRUE(world.NoAds()) << "a second try can still buy";
}

TEST(NoAdsPurchaseTest, TheOfferReportsTrueAtOnceWhenAlreadyBought) {
    FlowWorld world({.StoredNoAds = true});
    world.Start();
    std::vector<bool> answers;
    // No frame runs between Show() and the checks, so the answer has to arrive inside the call,
    // and exactly once.
    world.game->NoadsWindow().Show([&answers](bool purchased) { answers.push_back(purchased); });
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(world.game->NoadsWindow().IsShown());
    EXPECT_FALSE(world.game->HeadsUpDisplay().PurchaseOverlay->IsShowing());
}

// What the saved purchase changes, each beside the same game without it.
TEST(NoAdsPurchaseTest, ThePurchaseHidesTheNoNetworkWindowAndTheMenuButtonAndRefusesLevelEndInterstitials) {
    // The worlds below are plain FlowWorlds, which bring no block as PurchaseWorld does, so one is
    // held here for both passes.
    InternetBlock block{true};
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "not bought");
        {
            FlowWorld world({.Offline = true, .StoredNoAds = bought});
            world.Start();
            world.Frames(2);
            EXPECT_EQ(world.Screens().NetworkReachability->IsShown(), !bought);
        }
        {
            FlowWorld world({.StoredLevelIndex = 5, .StoredNoAds = bought});
            world.Start();
            NoAdsMenuButtonUI& button = world.game->NoAdsMenuButton();
            EXPECT_EQ(button.CanShow(), !bought);
            // Called even when CanShow() is false, to prove that Show() itself keeps the button
            // away after the purchase.
            button.Show();
            world.RunFor(1.0);
            EXPECT_EQ(button.IsShown(), !bought);
        }
        {
            FlowWorld world({.StoredLevelIndex = 2, .Adverts = true, .StoredNoAds = bought});
            world.Start();
            ASSERT_EQ(world.State(), "GameState");
            // Waits one second more than INTS_WINSCREEN, so that the pacing has no reason to
            // refuse and the purchase alone decides the answer.
            world.RunFor(DVR::INTS_WINSCREEN + 1.0);
            EXPECT_EQ(world.game->IntersitialDispatcher().TryShowIntersitial(), !bought);
        }
    }
}

}  // namespace
}  // namespace cf::testing
