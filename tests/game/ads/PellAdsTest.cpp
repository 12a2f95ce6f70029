#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/ads/IntersitialAdDispatcher.h"
#include "game/ads/PellAds.h"
#include "game/ads/PublisherDoubles.h"

namespace cf {
namespace {

TEST(PellAds, InitHandsTheInterstitialToThePacing) {
    testing::RecordingPellHub hub;
    IntersitialAdDispatcher dispatcher;
    PellAds ads(hub, dispatcher);
    ReactiveProperty<bool> noAds(false);

    ads.Init(noAds);

    EXPECT_EQ(dispatcher.IntersitialAd(), &ads.IntersitialAd());
    EXPECT_EQ(&ads.IntersitialDispatcher(), &dispatcher);
    EXPECT_EQ(ads.BonusExecutor(), nullptr);
    EXPECT_EQ(ads.BannerAd(), nullptr);
}

TEST(PellAds, TheWrappersAskAndUseTheHub) {
    testing::RecordingPellHub hub;
    IntersitialAdDispatcher dispatcher;
    PellAds ads(hub, dispatcher);

    EXPECT_FALSE(ads.IntersitialAd().IsAvailable());
    hub.InterstitialAvailable = true;
    EXPECT_TRUE(ads.IntersitialAd().IsAvailable());
    ads.IntersitialAd().Show();
    EXPECT_EQ(hub.InterstitialsShown, 1);

    hub.RewardedAvailable = true;
    EXPECT_TRUE(ads.RewardedAd().IsAvailable());
}

TEST(PellRewardedAd, ShowGrantsTheRewardAtOnceAndNeverCloses) {
    testing::RecordingPellHub hub;
    PellRewardedAd rewarded(hub);
    std::vector<std::string> order;
    Lifetime lifetime;
    rewarded.OnEarned().Subscribe([&](const Unit&) { order.push_back("earned"); }).AddTo(lifetime);

    rewarded.Show([&] { order.push_back("reward"); }, [&] { order.push_back("close"); });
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
    EXPECT_FALSE(hub.BannerLoadedEvent.HasObservers());
    noAds.SetValue(false);  // nobody left to notify
}

}  // namespace
}  // namespace cf
