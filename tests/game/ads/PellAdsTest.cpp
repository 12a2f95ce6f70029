/*
 * Checks the three advert wrappers against a recording hub. The interstitial and rewarded wrappers
 * read the hub at the time of the call, so a flag set on the hub shows in the next answer, while
 * the banner subscribes to the hub and must let go when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/ads/PellAds.h"
#include "game/ads/PublisherDoubles.h"

namespace cf {
namespace {

TEST(PellAds, TheWrappersAskAndUseTheHub) {
    testing::RecordingPellHub hub;
    PellIntersitialAd interstitial(hub);
    PellRewardedAd rewarded(hub);

    EXPECT_FALSE(interstitial.IsAvailable());
    hub.InterstitialAvailable = true;
    EXPECT_TRUE(interstitial.IsAvailable());
    interstitial.Show();
    EXPECT_EQ(hub.InterstitialsShown, 1);

    hub.RewardedAvailable = true;
    EXPECT_TRUE(rewarded.IsAvailable());
}

TEST(PellRewardedAd, ShowGrantsTheRewardAtOnceAndNeverCloses) {
    testing::RecordingPellHub hub;
    PellRewardedAd rewarded(hub);
    std::vector<std::string> order;
    Lifetime lifetime;
    rewarded.OnEarned().Subscribe([&](const Unit&) { order.push_back("earned"); }).AddTo(lifetime);

    rewarded.Show([&] { order.push_back("reward"); }, [&] { order.push_back("close"); });
    // Both callbacks may be null; the earned event still fires, which gives the second "earned"
    // below.
    rewarded.Show(nullptr, nullptr);

    EXPECT_EQ(order, (std::vector<std::string>{"reward", "earned", "earned"}));
}

TEST(PellBannerAd, FollowsTheNoAdsFlagForItsOwnLifeOnly) {
    testing::RecordingPellHub hub;
    ReactiveProperty<bool> noAds(false);
    {
        PellBannerAd banner(hub, noAds);
        noAds.SetValue(true);
        EXPECT_TRUE(banner.NoAds());
        EXPECT_FALSE(banner.isShow());
        EXPECT_TRUE(hub.BannerLoadedEvent.HasObservers());
    }
    // The hub outlives the banner here, so a subscription left behind would call into a destroyed
    // object.
    EXPECT_FALSE(hub.BannerLoadedEvent.HasObservers());
    noAds.SetValue(false);  // nobody left to notify
}

}  // namespace
}  // namespace cf
