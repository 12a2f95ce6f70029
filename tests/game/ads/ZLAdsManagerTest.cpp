/*
 * Tests how the advert facade asks for adverts, stops game time while they are open and hands the
 * outcome to the caller's continuation. SimulatedAdsTest runs it on the local ad manager with a
 * timed provider, where Update plays the part of passing frames; ScriptedAdsTest uses a manager
 * that ends adverts on command, for orders a clock can't easily produce. Requests go through
 * static methods to the facade installed last, so each fixture owns one for the length of a test.
 * The rest covers switched-off adverts, the delayed banner, and facades that are stacked,
 * destroyed early or absent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/PublisherDoubles.h"
#include "game/ads/ScriptedFacade.h"
#include "game/ads/ZLAdsManager.h"
#include "game/flow/GameStorage.h"
#include "publisher/local/DeferredCalls.h"
#include "publisher/local/LocalAdManager.h"
#include "publisher/local/SimulatedAdProvider.h"

namespace cf {
namespace {

using Zl::ADResult;

// The values are the names the publisher knows, so a changed one would ask for another placement.
// They need not be unique: LevelTraits and game_win both send "game_win".
TEST(ZLAdsManagerPlacements, EachFieldSendsItsPublisherValue) {
    struct Placement {
        std::string_view Field;
        const char* Value;
    };
    const std::vector<Placement> placements = {
        {ZLAdsManager::exit_game, "exit_game"},
        {ZLAdsManager::game_win, "game_win"},
        {ZLAdsManager::level_win, "level_win"},
        {ZLAdsManager::game_fail, "game_fail"},
        {ZLAdsManager::InterWindow, "level_up"},
        {ZLAdsManager::Bonus, "mission_rwdx"},
        {ZLAdsManager::LevelTraits, "game_win"},
        {ZLAdsManager::Offline, "extra_rwdx"},
        {ZLAdsManager::Restart, "level_fail_rwdx"},
        {ZLAdsManager::Shop, "gift_rwdx"},
        {ZLAdsManager::SkinWindow, "skin_rwdx"},
        {ZLAdsManager::Upgrade_PowerStart, "upgrade_dj_rwdx"},
        {ZLAdsManager::Upgrade_TroopsGrowth, "level_up_rwdx"},
        {ZLAdsManager::Upgrade_PerksFreq, "out_rwdx"},
        {ZLAdsManager::Winscreen, "level_win_rwdx"},
        {ZLAdsManager::buff_rwdx, "buff_rwdx"},
        {ZLAdsManager::BANNER, "banner"},
    };
    for (const auto& placement : placements) EXPECT_EQ(placement.Field, placement.Value);
}

// The facade on this build's own ad manager and the simulated provider, updated the way the
// publisher services update them.
class SimulatedAdsTest : public ::testing::Test {
protected:
    SimulatedAdsTest() {
        storage.Load(prefs);
        facade.AdvertEvents().Subscribe([this](const AdvertEvent& event) { steps.push_back(event.Step); }).AddTo(lifetime);
    }

    // Brings one step of time to the advert services. A single Update(3.0) is enough to carry a
    // 3-second advert from its request to its outcome.
    void Update(double seconds) {
        deferred.RunPending();
        provider.Update(seconds);
        localAds.Update();
    }
    // Records each outcome with the time scale its continuation saw.
    std::function<void(bool)> Record() {
        return [this](bool shown) {
            outcomes.push_back(shown);
            // Read inside the continuation on purpose: if the facade restored the scale only after
            // calling it, a 0 would be recorded here.
            scalesSeen.push_back(time.TimeScale());
        };
    }

    // The order of these members matters. The facade is built after the services it is given, and
    // lifetime, declared last, is destroyed first, so the subscription ends while the facade and
    // steps still exist.
    PrefsStore prefs = PrefsStore::InMemory();
    GameStorage storage;
    Time time;
    DeferredCalls deferred;
    SimulatedAdProvider provider{SimulatedAdSettings{.Seconds = 3.0}};
    LocalAdManager localAds{provider, deferred};
    testing::FakeCoreManager core;
    testing::RecordingTjManager statistics;
    bool debugNoAds = false;
    // The option is a function reading debugNoAds at the time of the question, so tests can flip
    // the flag after the facade is built.
    ZLAdsManager facade{{localAds, core, statistics, time, storage, [this] { return debugNoAds; }}};
    std::vector<bool> outcomes;
    std::vector<float> scalesSeen;
    std::vector<AdvertStep> steps;
    Lifetime lifetime;
};

// Expected is the value the continuation receives for this outcome, and Step the advert event that
// follows Requested.
struct RewardedCase {
    ADResult Outcome;
    bool Expected;
    AdvertStep Step;
};

class RewardedOutcomeTest : public SimulatedAdsTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomeTest, AnswersOnceWhenTheVideoEndsWithGameTimeStoppedMeanwhile) {
    provider.Configure({.Outcome = GetParam().Outcome, .Seconds = 3.0});
    ZLAdsManager::showRewarded(ZLAdsManager::Bonus, Record());
    EXPECT_EQ(time.TimeScale(), 0.0f);

    Update(2.0);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(time.TimeScale(), 0.0f);

    // The video lasts 3 seconds, so 2.0 leaves it open and this 1.0 ends it. The extra 10 seconds
    // would bring out a repeated answer.
    Update(1.0);
    Update(10.0);
    EXPECT_EQ(outcomes, std::vector<bool>{GetParam().Expected});
    EXPECT_EQ(scalesSeen, std::vector<float>{1.0f});  // restored before the continuation
    EXPECT_EQ(steps, (std::vector<AdvertStep>{AdvertStep::Requested, GetParam().Step}));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedOutcomeTest,
                         ::testing::Values(RewardedCase{ADResult::Success, true, AdvertStep::Shown},
                                           RewardedCase{ADResult::Failed, false, AdvertStep::Failed}));

class TimeScaleRestoreTest : public SimulatedAdsTest, public ::testing::WithParamInterface<float> {};

// A rewarded video from the restart menu (which holds the game at 0) must leave the level
// standing behind the menu; one during play must resume play.
TEST_P(TimeScaleRestoreTest, AnAdvertGivesBackTheScaleItFound) {
    // With 0.5 the scale goes 0.5, 0 while the video is open, then 0.5 again. Returning to a fixed
    // 1 would pass for normal play but set the level moving behind a menu that holds it at 0.
    const float before = GetParam();
    time.SetTimeScale(before);

    ZLAdsManager::showRewarded(ZLAdsManager::Restart, Record());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    Update(3.0);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(time.TimeScale(), before);
    EXPECT_EQ(scalesSeen, std::vector<float>{before});

    // The same holds for an interstitial opened without a continuation: having nobody to answer
    // must not keep game time stopped.
    EXPECT_TRUE(ZLAdsManager::showInterstitial(ZLAdsManager::game_fail));
    EXPECT_EQ(time.TimeScale(), 0.0f);
    Update(3.0);
    EXPECT_EQ(time.TimeScale(), before);
}

INSTANTIATE_TEST_SUITE_P(ScalesBefore, TimeScaleRestoreTest, ::testing::Values(0.0f, 0.5f, 1.0f));

// A rewarded request refused up front never pauses the game and never calls back, so a caller
// can't count on its continuation to tidy up. An interstitial in the same position does answer,
// with false.
TEST_F(SimulatedAdsTest, AVideoThatIsNotReadyIsDroppedWithoutACallback) {
    provider.Configure({.Ready = false});
    LogCapture log;

    ZLAdsManager::showRewarded(ZLAdsManager::Bonus, Record());
    Update(10.0);

    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(time.TimeScale(), 1.0f);
    // Matched by exact text, with the readiness written as "False" with a capital letter.
    EXPECT_TRUE(log.Contains("广告是否准备好：mission_rwdx,False"));
    EXPECT_TRUE(log.Contains("准备打开视频 视频没有准备好mission_rwdx"));
    EXPECT_EQ(steps, (std::vector<AdvertStep>{AdvertStep::Requested, AdvertStep::NotReady}));
}

TEST_F(SimulatedAdsTest, AnOpenedInterstitialReportsItsOutcome) {
    // True means only that an advert was opened. How it ended comes later, through the
    // continuation.
    EXPECT_TRUE(ZLAdsManager::showInterstitial(ZLAdsManager::level_win, Record()));
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(outcomes.empty());

    Update(3.0);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(steps, (std::vector<AdvertStep>{AdvertStep::Requested, AdvertStep::Shown}));
}

TEST_F(SimulatedAdsTest, AnInterstitialDeclinedAtThisLevelAnswersFalseAtOnce) {
    provider.Configure({.Ready = false});

    // The continuation runs before the call returns, and no Update is needed. Here it agrees with
    // the return value; when adverts are switched off the two differ.
    EXPECT_FALSE(ZLAdsManager::showInterstitial(ZLAdsManager::game_win, Record()));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(steps, (std::vector<AdvertStep>{AdvertStep::Requested, AdvertStep::Declined}));
}

TEST_F(SimulatedAdsTest, AReadyVideoForAButtonIsReportedToTheStatistics) {
    // The plain question sends nothing. Only the _event variant reports "ad_video_ready", and only
    // when the answer is yes, so the refused question further down leaves the list at one entry.
    EXPECT_TRUE(ZLAdsManager::isRewardedAvailable(ZLAdsManager::Restart));
    EXPECT_TRUE(statistics.Calls.empty());

    EXPECT_TRUE(ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Restart));
    const std::vector<StatisticsEvent> readyEvent = {
        {StatisticsCall::CustomEvent, "ad_video_ready", {{"ad_pos", "level_fail_rwdx"}}}};
    EXPECT_EQ(statistics.Calls, readyEvent);

    provider.Configure({.Ready = false});
    EXPECT_FALSE(ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Restart));
    EXPECT_EQ(statistics.Calls, readyEvent);
}

TEST_F(SimulatedAdsTest, TheBannerComesTwoRealSecondsAfterStart) {
    Scheduler scheduler(time);
    time.SetTimeScale(0.0f);  // the delay runs on real time
    facade.Start(scheduler);
    EXPECT_EQ(statistics.Calls, (std::vector<StatisticsEvent>{{StatisticsCall::CustomEvent, "app_home_show", {}}}));

    // 19 frames of 0.1 make 1.9 seconds, just short of the delay; the next frame reaches 2.0 and
    // the banner appears.
    for (int frame = 0; frame < 19; ++frame) {
        time.BeginFrame(0.1);
        scheduler.Advance();
    }
    EXPECT_TRUE(localAds.Displays().empty());
    time.BeginFrame(0.1);
    scheduler.Advance();
    ASSERT_EQ(localAds.Displays().size(), 1u);
    EXPECT_EQ(localAds.Displays()[0].Name, "banner");

    ZLAdsManager::hideBanner();
    EXPECT_TRUE(localAds.Displays().empty());
}

// AdsSwitchedOff is true for the debug option and for the "common" channel alike, but showBanner
// heeds only the option. Testing the banner with that common answer instead would take it from the
// channel.
TEST_F(SimulatedAdsTest, TheDebugOptionKeepsTheBannerAway) {
    debugNoAds = true;
    ZLAdsManager::showBanner();
    EXPECT_TRUE(localAds.Displays().empty());

    core.Channel = "common";  // the channels switch adverts off but keep the banner
    debugNoAds = false;
    ZLAdsManager::showBanner();
    EXPECT_EQ(localAds.Displays().size(), 1u);
}

enum class SwitchOff { CommonChannel, SucaiChannel, DebugOption };

void PrintTo(SwitchOff way, std::ostream* out) {
    // Indexed by the enum value, so the texts must stay in the order of SwitchOff.
    const char* names[] = {"the common channel", "the sucai channel", "the debug option"};
    *out << names[static_cast<int>(way)];
}

class SwitchedOffTest : public SimulatedAdsTest, public ::testing::WithParamInterface<SwitchOff> {
protected:
    void SetUp() override {
        provider.Configure({.Ready = false});  // proves the SDK is not asked
        switch (GetParam()) {
            case SwitchOff::CommonChannel: core.Channel = "common"; break;
            case SwitchOff::SucaiChannel: core.Channel = "sucai"; break;
            case SwitchOff::DebugOption: debugNoAds = true; break;
        }
    }
};

// The grant arrives before showRewarded returns, without any Update, and the continuation sees a
// scale of 1. As the provider is set to not ready, a request that got through to it would give no
// outcome at all.
TEST_P(SwitchedOffTest, EveryRewardIsGrantedAtOnceWithoutShowingAnything) {
    EXPECT_TRUE(ZLAdsManager::AdsSwitchedOff());
    ZLAdsManager::showRewarded(ZLAdsManager::Winscreen, Record());
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(scalesSeen, std::vector<float>{1.0f});
    EXPECT_EQ(steps, (std::vector<AdvertStep>{AdvertStep::Requested, AdvertStep::SwitchedOff}));

    EXPECT_TRUE(ZLAdsManager::isRewardedAvailable(ZLAdsManager::Shop));
    EXPECT_TRUE(ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Shop));
    EXPECT_TRUE(statistics.Calls.empty());  // no "ad_video_ready"
}

// The two answers differ by design of the interface: false says that no advert opened, while the
// continuation gets true so that the caller goes on as after a shown one.
TEST_P(SwitchedOffTest, AnInterstitialIsGrantedButReportsNothingOpened) {
    EXPECT_FALSE(ZLAdsManager::showInterstitial(ZLAdsManager::game_win, Record()));
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    // Without a continuation there is nobody to grant to, so the count stays at 1.
    EXPECT_FALSE(ZLAdsManager::showInterstitial(ZLAdsManager::game_win));
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(facade.OpenAdverts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchedOffTest,
                         ::testing::Values(SwitchOff::CommonChannel, SwitchOff::SucaiChannel, SwitchOff::DebugOption));

TEST_F(SimulatedAdsTest, AnOutcomeAfterItsFacadeIsGoneIsDropped) {
    // Building this facade installs it over the fixture's, so the request below goes to it. The
    // debug option is left empty, which the facade accepts.
    auto later = std::make_unique<ZLAdsManager>(ZLAdsServices{localAds, core, statistics, time, storage, {}});
    ZLAdsManager::showRewarded(ZLAdsManager::Bonus, Record());
    EXPECT_EQ(later->OpenAdverts(), 1);
    later.reset();
    EXPECT_EQ(ZLAdsManager::instance(), &facade);

    // The advert itself plays on in localAds and ends here, after its facade is gone; the outcome
    // must reach neither the destroyed facade nor the continuation.
    Update(3.0);
    EXPECT_TRUE(outcomes.empty());
}

// The installed order is facade, second, third. Once the second is destroyed, the third must fall
// back to the fixture's facade, since going back to the second would leave instance() pointing at
// a dead object.
TEST_F(SimulatedAdsTest, FacadesInstallOverEachOtherAndPutTheEarlierBack) {
    const ZLAdsServices services{localAds, core, statistics, time, storage, {}};
    auto second = std::make_unique<ZLAdsManager>(services);
    auto third = std::make_unique<ZLAdsManager>(services);
    EXPECT_EQ(ZLAdsManager::instance(), third.get());

    second.reset();  // out of order: the third stays, and will not put the second back
    EXPECT_EQ(ZLAdsManager::instance(), third.get());
    third.reset();
    EXPECT_EQ(ZLAdsManager::instance(), &facade);
}

// A plain TEST, because a fixture would install a facade. The assertion stops the test if an
// earlier one left its facade behind. A rewarded request stays unanswered here, whereas an
// interstitial answers false, the same split as for adverts that are not ready.
TEST(ZLAdsManagerWithoutFacade, RequestsSayWhatIsMissingAndGiveNothing) {
    ASSERT_EQ(ZLAdsManager::instance(), nullptr);
    LogCapture log;
    std::vector<bool> outcomes;

    ZLAdsManager::showRewarded(ZLAdsManager::Bonus, [&](bool shown) { outcomes.push_back(shown); });
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(ZLAdsManager::showInterstitial(ZLAdsManager::game_win, [&](bool shown) { outcomes.push_back(shown); }));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Shop));
    EXPECT_FALSE(ZLAdsManager::IsOppoChannel());
    EXPECT_TRUE(log.Contains("ZLAdsManager.showRewarded: no advert facade is installed"));
}

// Adverts that end when the test says, in any order.
class ScriptedAdsTest : public ::testing::Test, protected testing::ScriptedFacade {
protected:
    // Keeps the outcomes only; these tests read the time scale themselves between one answer and
    // the next.
    std::function<void(bool)> Record() {
        return [this](bool shown) { outcomes.push_back(shown); };
    }
    std::vector<bool> outcomes;
};

// LevelIndex counts from 0 and the manager's rule from 1. Index 4 is asked as level 5 and refused,
// index 2 as level 3 and opened, so a single request reaches the manager.
TEST_F(ScriptedAdsTest, AnInterstitialIsAskedForByTheOneBasedLevelNumber) {
    ads.OpenLevels = {3};
    storage.LevelIndex.SetValue(4);
    EXPECT_FALSE(ZLAdsManager::showInterstitial(ZLAdsManager::level_win, Record()));
    storage.LevelIndex.SetValue(2);
    EXPECT_TRUE(ZLAdsManager::showInterstitial(ZLAdsManager::level_win, Record()));

    EXPECT_EQ(ads.AskedLevels, (std::vector<int>{5, 3}));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    ASSERT_EQ(ads.Requests.size(), 1u);
    EXPECT_EQ(ads.Requests[0].Name, "level_win");
}

TEST_F(ScriptedAdsTest, AVideoWithNothingToShowAtOpenTimeAnswersFalse) {
    ZLAdsManager::showRewarded(ZLAdsManager::SkinWindow, Record());
    // The manager called the video ready, so it was opened and time was stopped. A NotReady that
    // comes only now is an outcome like any other: it answers false and gives the scale back,
    // unlike a refusal before opening.
    ads.Answer(0, ADResult::NotReady);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST_F(ScriptedAdsTest, ASecondOutcomeForOneRequestIsIgnored) {
    LogCapture log;
    ZLAdsManager::showRewarded(ZLAdsManager::Offline, Record());
    ads.Answer(0, ADResult::Success);
    // Must not lower the count of open adverts again; a count below 0 would upset the pause of the
    // next advert, which is tried below.
    ads.Answer(0, ADResult::Failed);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(facade.OpenAdverts(), 0);
    EXPECT_TRUE(log.Contains("reported a second outcome"));

    // The stray answer did not disturb the next pause.
    ZLAdsManager::showRewarded(ZLAdsManager::Offline, Record());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // Index 1, because the answered first request is still in the list.
    ads.Answer(1, ADResult::Success);
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

// FirstToClose is an index into the requests: 0 is the rewarded video, 1 the interstitial opened
// after it.
struct OverlapCase {
    float ScaleBefore;
    std::size_t FirstToClose;
};

class OverlappingAdvertsTest : public ScriptedAdsTest, public ::testing::WithParamInterface<OverlapCase> {};

// Two adverts open at once share one pause: game time stands until both have closed, in either
// order, and then the scale from before the first comes back.
TEST_P(OverlappingAdvertsTest, GameTimeStaysStoppedUntilTheLastOneCloses) {
    // If each advert restored the scale it found itself, a start at 1 would go wrong: the video
    // would save 1 and the interstitial 0. Closing the video first would then resume play under
    // the open interstitial, and closing that one would leave the game stopped at 0.
    time.SetTimeScale(GetParam().ScaleBefore);
    ZLAdsManager::showRewarded(ZLAdsManager::Restart, Record());
    EXPECT_TRUE(ZLAdsManager::showInterstitial(ZLAdsManager::game_fail, Record()));
    EXPECT_EQ(facade.OpenAdverts(), 2);

    const std::size_t first = GetParam().FirstToClose;
    ads.Answer(first, ADResult::Success);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    ads.Answer(1 - first, ADResult::Failed);
    EXPECT_EQ(time.TimeScale(), GetParam().ScaleBefore);
    // Outcomes are listed in closing order, and whichever advert closes first is given Success, so
    // the same list fits both orders.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Orders, OverlappingAdvertsTest,
                         ::testing::Values(OverlapCase{1.0f, 0}, OverlapCase{1.0f, 1}, OverlapCase{0.0f, 1}));

}  // namespace
}  // namespace cf
