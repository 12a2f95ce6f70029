/*
 * Drives LocalAdManager through a rig that joins it to a simulated or empty advert provider and a
 * queue of deferred calls. Requests go in through OpenAd, OpenYsAd or OpenYsAdWhenReady.
 * Full-screen outcomes come back through callbacks during a later update, while banner and native
 * adverts are read from Displays. Time moves only when a test passes seconds to Update, so no test
 * waits on a real clock. The last test builds a new rig per case to check when level-end
 * interstitials may open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "publisher/local/LocalAdManager.h"
#include "publisher/local/NoAdProvider.h"
#include "publisher/local/SimulatedAdProvider.h"

namespace cf {
namespace {

using Zl::ADResult;

struct Answer {
    ADResult Result;
    std::string Name;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// The manager over a simulated provider, updated the way the publisher services update them.
struct AdManagerRig {
    explicit AdManagerRig(InterstitialPolicySettings policy = {}) : ads(provider, deferred, std::move(policy)) {}

    // The callback keeps a pointer to this rig, so the rig must stay in place and outlive any
    // advert that could still answer.
    Zl::AdCallback Record() {
        return [this](ADResult result, const Zl::ADParam& param) { answers.push_back({result, param.Name}); };
    }
    // Queued calls run before time advances, so an answer queued by an earlier OpenAd or CloseAd
    // arrives even with zero seconds. The provider moves before the manager, which then sees the
    // provider's new state in the same update.
    void Update(double seconds) {
        deferred.RunPending();
        provider.Update(seconds);
        ads.Update(seconds);
    }
    std::vector<std::string> DisplayNames() const {
        std::vector<std::string> names;
        for (const auto& display : ads.Displays()) names.push_back(display.Name);
        return names;
    }

    // Declaration order matters: members are initialised from top to bottom, and the constructor
    // of ads is handed both provider and deferred.
    DeferredCalls deferred;
    SimulatedAdProvider provider{SimulatedAdSettings{.Seconds = 3.0}};
    LocalAdManager ads;
    std::vector<Answer> answers;
};

class LocalAdManagerTest : public ::testing::Test, protected AdManagerRig {};

TEST_F(LocalAdManagerTest, AnOpenedAdvertReportsItsOutcomeWithItsName) {
    ads.OpenAd("mission_rwdx", Record());
    // The simulated advert lasts 3.0 seconds. After 2.0 it is still running, and the further 1.0
    // reaches the end and brings the answer.
    Update(2.0);
    EXPECT_TRUE(answers.empty());
    Update(1.0);
    EXPECT_EQ(answers, (std::vector<Answer>{{ADResult::Success, "mission_rwdx"}}));
}

TEST_F(LocalAdManagerTest, AnAdvertThatIsNotReadyAnswersNotReadyAtTheNextUpdate) {
    ads.OpenAd("first", Record());
    ads.OpenAd("second", Record());  // one full-screen advert at a time
    EXPECT_TRUE(answers.empty());
    // Zero seconds delivers the queued refusal without moving the first advert on, so "second" is
    // the only answer.
    Update(0.0);
    EXPECT_EQ(answers, (std::vector<Answer>{{ADResult::NotReady, "second"}}));
}

TEST_F(LocalAdManagerTest, TheBannerStaysUntilClosed) {
    ads.OpenAd(LocalAdManager::BANNER, nullptr);
    // Far longer than the 3.0 seconds of a full-screen advert, which shows that the banner doesn't
    // end with time.
    Update(100.0);
    EXPECT_EQ(DisplayNames(), std::vector<std::string>{"banner"});
    // The banner does not take the full-screen slot.
    EXPECT_TRUE(ads.IsAdReady("level_up"));
    ads.CloseAd(LocalAdManager::BANNER);
    EXPECT_TRUE(ads.Displays().empty());
}

TEST_F(LocalAdManagerTest, NativeAdvertsShowInTheirRectangle) {
    const Zl::ScreenRect frame{10, 20, 300, 300};
    ads.OpenYsAd(frame, "load_msg");
    ASSERT_EQ(ads.Displays().size(), 1u);
    EXPECT_EQ(ads.Displays()[0].Rect, frame);
    ads.CloseAd("load_msg");
    EXPECT_TRUE(ads.Displays().empty());
}

TEST_F(LocalAdManagerTest, AWaitingNativeAdvertShowsOnceAdvertsAreAvailable) {
    provider.Configure({.Ready = false});
    // Both requests arrive while nothing is ready. The waiting one is kept and shows later, the
    // plain OpenYsAd is dropped, so "load_msg" is absent even once adverts become available.
    ads.OpenYsAdWhenReady({0, 0, 100, 60}, "mini_video");
    ads.OpenYsAd({0, 0, 100, 60}, "load_msg");
    Update(1.0);
    EXPECT_TRUE(ads.Displays().empty());

    provider.Configure({.Ready = true});
    Update(1.0);
    EXPECT_EQ(DisplayNames(), std::vector<std::string>{"mini_video"});
}

TEST_F(LocalAdManagerTest, ClosingAWaitingNativeAdvertCancelsIt) {
    provider.Configure({.Ready = false});
    ads.OpenYsAdWhenReady({0, 0, 100, 60}, "mini_video");
    // The close comes before the advert has ever shown, so it has to remove the waiting request.
    // Otherwise the update after Ready turns true would display it.
    ads.CloseAd("mini_video");
    provider.Configure({.Ready = true});
    Update(1.0);
    EXPECT_TRUE(ads.Displays().empty());
}

TEST_F(LocalAdManagerTest, ClosingAFullScreenAdvertReportsFailed) {
    ads.OpenAd("level_up", Record());
    // Closing early still owes the caller an answer. It comes at the next update, as Failed rather
    // than Success.
    ads.CloseAd("level_up");
    Update(0.0);
    EXPECT_EQ(answers, (std::vector<Answer>{{ADResult::Failed, "level_up"}}));
}

TEST(LocalAdManagerWithoutAdverts, NothingIsReadyOrShown) {
    DeferredCalls deferred;
    NoAdProvider provider;
    LocalAdManager ads(provider, deferred);
    std::vector<ADResult> answers;
    ads.OpenAd("mission_rwdx", [&](ADResult result, const Zl::ADParam&) { answers.push_back(result); });
    ads.OpenAd(LocalAdManager::BANNER, [&](ADResult result, const Zl::ADParam&) { answers.push_back(result); });
    ads.OpenYsAd({0, 0, 10, 10}, "load_msg");
    // Even a refusal known at once is not given inside OpenAd, so a caller never has its callback
    // run in the middle of its own call. Here the banner request answers NotReady too.
    EXPECT_TRUE(answers.empty());
    deferred.RunPending();
    EXPECT_EQ(answers, (std::vector<ADResult>{ADResult::NotReady, ADResult::NotReady}));
    EXPECT_FALSE(ads.IsAdReady("mission_rwdx"));
    EXPECT_FALSE(ads.IsAdBeOpenInLevel("level_win", 3));
    EXPECT_TRUE(ads.Displays().empty());
}

// The back end's rule for the level-end interstitials (the shipped values), asked the way the
// facade asks it (may it open at this 1-based level? then open it). Each case plays a short
// history first.
TEST_F(LocalAdManagerTest, TheBackEndPacesTheLevelEndInterstitials) {
    struct Case {
        const char* Name;
        std::function<void(AdManagerRig&)> History;
        std::string Placement;
        int Level;
        bool Allowed;
    };
    // Opens an interstitial that the history needs and lets it finish: 3.0 seconds is the full
    // length of the simulated advert. The ASSERT leaves just this lambda, so a refusal is reported
    // but the rest of the case still runs.
    const auto showInterstitial = [](AdManagerRig& t, const std::string& name, int level) {
        ASSERT_TRUE(t.ads.IsAdBeOpenInLevel(name, level));
        t.ads.OpenAd(name, t.Record());
        t.Update(3.0);
    };
    const std::vector<Case> cases = {
        {"the first levels show none", [](AdManagerRig&) {}, "level_win", 2, false},
        {"from the third level on", [](AdManagerRig&) {}, "level_win", 3, true},
        {"one per level end",
         [&](AdManagerRig& t) {
             // The 120 seconds rule out spacing in time as the reason for the refusal. What
             // remains is that this level end has already had its interstitial, even under another
             // placement name.
             showInterstitial(t, "level_win", 3);
             t.Update(120.0);
         },
         "game_win", 3, false},
        {"a new level start makes room again",
         [&](AdManagerRig& t) {
             showInterstitial(t, "level_win", 3);
             t.Update(120.0);
             t.ads.LevelStarted();
         },
         "game_fail", 4, true},
        {"not soon after another interstitial",
         [&](AdManagerRig& t) {
             // "level_up" is not a level-end placement, yet showing it still holds back
             // "level_win" 20 seconds later.
             showInterstitial(t, "level_up", 3);
             t.Update(20.0);
         },
         "level_win", 3, false},
        {"not soon after a rewarded video",
         [](AdManagerRig& t) {
             t.ads.OpenAd("mission_rwdx", t.Record());
             t.Update(3.0);
             t.Update(10.0);
         },
         "level_win", 3, false},
        {"a rewarded video long ago is forgotten",
         [](AdManagerRig& t) {
             // Same history as the case before, but with a wait of 40 seconds instead of 10, so
             // the required gap after a rewarded video lies between those two.
             t.ads.OpenAd("mission_rwdx", t.Record());
             t.Update(3.0);
             t.Update(40.0);
         },
         "level_win", 3, true},
        {"the game paces its mid-level one itself", [](AdManagerRig&) {}, "level_up", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh rig for each case keeps one history from affecting the next. Placements outside
        // this list skip the level-end rule, which is why "level_up" is allowed at level 1.
        AdManagerRig t(InterstitialPolicySettings{.LevelEndPlacements = {"level_win", "game_win", "game_fail"}});
        c.History(t);
        EXPECT_EQ(t.ads.IsAdBeOpenInLevel(c.Placement, c.Level), c.Allowed);
    }
}

}  // namespace
}  // namespace cf
