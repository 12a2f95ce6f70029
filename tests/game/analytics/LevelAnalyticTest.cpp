/*
 * Checks what the level analytics sends to its two receivers, a recording hub and recorded
 * statistics calls. A test calls the analytic, with or without a level start before it, and
 * compares both recordings; the analytic's own Sent stream is collected as well and has to match
 * the hub by name. Hub events carry the level index as it is, while the statistics carry a level
 * number one higher. StartLevel and FinishLevel share a started state, a clock and the bonus
 * counts, so the order of calls decides which events go out and what they contain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/ads/PublisherDoubles.h"
#include "game/ads/ScriptedFacade.h"
#include "game/analytics/LevelAnalytic.h"

namespace cf {
namespace {

using testing::Design;
using testing::HubEvent;
using testing::Progression;

using Attributes = Zl::TjAttributes;

// Builds the summary of one attempt. In the cases below, complete is 0 for a loss, 1 for a win and
// 2 for a restart; double_ is 1 for a win reward with an advert, 0 for one without, and 2 for a
// loss or a restart. The multiply attribute is fixed at "0", whatever bonuses were used.
StatisticsEvent InGame(int level, int complete, int boost, int freeze, int poison, int evolve, int double_) {
    return {StatisticsCall::CustomEvent,
            "self_inGame",
            {{"level", std::to_string(level)},
             {"complete", std::to_string(complete)},
             {"boost", std::to_string(boost)},
             {"freeze", std::to_string(freeze)},
             {"multiply", "0"},
             {"poison", std::to_string(poison)},
             {"evolve", std::to_string(evolve)},
             {"double_", std::to_string(double_)}}};
}

StatisticsEvent Custom(std::string eventId, Attributes attributes) {
    return {StatisticsCall::CustomEvent, std::move(eventId), std::move(attributes)};
}

// The level is the number as the statistics see it, so index 4 is passed as "5". A start carries
// no score; a finish and a fail carry the score "0".
StatisticsEvent LevelCall(StatisticsCall call, const char* level) {
    if (call == StatisticsCall::StartLevel) return {call, {}, {{"level", level}}};
    return {call, {}, {{"level", level}, {"score", "0"}}};
}

// The analytics with both receivers recording, on stored level index 4 and a clock the test runs.
class LevelAnalyticTest : public ::testing::Test, protected testing::ScriptedFacade {
protected:
    LevelAnalyticTest() {
        // With index 4 stored, the two receivers are easy to tell apart: "4" in a hub name, "5" in
        // the statistics.
        storage.LevelIndex.SetValue(4);
        analytic.Sent().Subscribe([this](const AnalyticsEvent& event) { sent.push_back(event); }).AddTo(lifetime);
    }

    // Runs game time on for `seconds` at the current time scale, in frames of at most 0.1 s.
    void Run(double seconds) {
        // The limit 1e-9 drops the rounding rest of the repeated subtraction, which would
        // otherwise add a tiny extra frame. Run(0.25) makes frames of 0.1, 0.1 and about 0.05.
        for (; seconds > 1e-9; seconds -= 0.1) time.BeginFrame(seconds < 0.1 ? seconds : 0.1);
    }

    // The order of these members matters: the hub is built before the analytic that is handed a
    // reference to it, and is destroyed after it.
    testing::RecordingPellHub hub;
    LevelAnalytic analytic{hub, storage, time};
    std::vector<AnalyticsEvent> sent;
    // Declared last and so destroyed first, which ends the subscription while `sent`, the vector
    // it writes to, still exists.
    Lifetime lifetime;
};

struct EventCase {
    const char* Name;
    std::function<void(LevelAnalytic&)> Track;
    std::vector<HubEvent> ToHub;
    std::vector<StatisticsEvent> ToStatistics;
};

class LevelAnalyticEventTest : public LevelAnalyticTest, public ::testing::WithParamInterface<EventCase> {};

// Whole recordings are compared, so an empty list in a case demands that this receiver gets
// nothing. Each case has a fresh fixture, with no level started before the call.
TEST_P(LevelAnalyticEventTest, SendsItsEventsToEachReceiver) {
    GetParam().Track(analytic);

    EXPECT_EQ(hub.Events, GetParam().ToHub);
    EXPECT_EQ(statistics.Calls, GetParam().ToStatistics);
    // Must hold before the loop, which indexes both lists together.
    ASSERT_EQ(sent.size(), hub.Events.size());
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].Name, hub.Events[i].Name);
}

// Without a start, a finish stays out of the hub but still reaches the statistics. A loss sends
// its summary from FinishLevel, while a win sends it only from WinGetReward. Upgrade levels are
// raised by one for the statistics (3 becomes "4") but skin numbers are not (3 stays "3"), and
// unlock_way tells a reward skin, 1, from one out of the shop, 2.
const EventCase EVENT_CASES[] = {
    {"StartLevel", [](LevelAnalytic& a) { a.StartLevel(4); }, {Progression(ProgressionStatus::Start, "Level 4")},
     {LevelCall(StatisticsCall::StartLevel, "5")}},
    {"FinishWonWithoutStart", [](LevelAnalytic& a) { a.FinishLevel(4, true); }, {},
     {LevelCall(StatisticsCall::FinishLevel, "5")}},
    {"FinishLostWithoutStart", [](LevelAnalytic& a) { a.FinishLevel(4, false); }, {},
     {LevelCall(StatisticsCall::FailLevel, "5"), InGame(5, 0, 0, 0, 0, 0, 2)}},
    {"WinRewardWithAdvert", [](LevelAnalytic& a) { a.WinGetReward(true); }, {}, {InGame(5, 1, 0, 0, 0, 0, 1)}},
    {"WinRewardPlain", [](LevelAnalytic& a) { a.WinGetReward(false); }, {}, {InGame(5, 1, 0, 0, 0, 0, 0)}},
    {"Restart", [](LevelAnalytic& a) { a.TrackRestart(1.5f, 4); }, {Design("Reward:Restart:4:1.5")},
     {InGame(5, 2, 0, 0, 0, 0, 2)}},
    {"RestartLevel", [](LevelAnalytic& a) { a.TrackRestartLevel(4); }, {Design("Level:Restart:4")}, {}},
    {"TurnAttack", [](LevelAnalytic& a) { a.TrackTurn(true, 2.5f); }, {Design("Level:Turn:Attack:4", 2.5f)}, {}},
    {"TurnMerge", [](LevelAnalytic& a) { a.TrackTurn(false, 0.25f); }, {Design("Level:Turn:Merge:4", 0.25f)}, {}},
    {"Bonus", [](LevelAnalytic& a) { a.TrackBonus(BonusType::Freeze); }, {Design("Reward:Freeze:4")}, {}},
    {"Upgrade", [](LevelAnalytic& a) { a.TrackUpgrade(UpgradeType::TroopsGrowth, 3); },
     {Design("Upgrade:TroopsGrowth:3")}, {Custom("self_upgrade", {{"speed", "4"}})}},
    {"RewardUpgrade", [](LevelAnalytic& a) { a.TrackRewardUpgrade(UpgradeType::PowerStart, 0); },
     {Design("Reward:Upgrade:PowerStart:0")}, {Custom("self_upgrade", {{"power", "1"}})}},
    {"RewardSkin", [](LevelAnalytic& a) { a.TrackRewardSkin(3); }, {Design("Reward:Skin:3:4")},
     {Custom("self_store", {{"skin", "3"}, {"unlock_way", "1"}})}},
    {"ShopRewardSkin", [](LevelAnalytic& a) { a.TrackShopRewardSkin(5); }, {Design("Reward:Shop:Skin:5:4")},
     {Custom("self_store", {{"skin", "5"}, {"unlock_way", "2"}})}},
    {"WinscreenReward", [](LevelAnalytic& a) { a.TrackWinscreenReward(); }, {Design("Reward:WinscreenCoins:4")}, {}},
    {"OfflineEarning", [](LevelAnalytic& a) { a.TrackOfflineEarning(); }, {Design("Reward:OfflineEarning")}, {}},
    {"LevelSkip", [](LevelAnalytic& a) { a.TrackLevelSkip(); }, {Design("Reward:Skip:4")}, {}},
    {"IntersitialShow", [](LevelAnalytic& a) { a.TrackIntersitialShow(); }, {Design("IntShow:4")}, {}},
    {"LevelendIntersitialShow", [](LevelAnalytic& a) { a.TrackLevelendIntersitialShow(); },
     {Design("IntShow:Levelend:4")}, {}},
};

INSTANTIATE_TEST_SUITE_P(Events, LevelAnalyticEventTest, ::testing::ValuesIn(EVENT_CASES),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(LevelAnalyticTest, TheCurrentLevelIsTheStoredIndexAtTheTimeOfTheCall) {
    analytic.TrackTurn(true, 1.0f);
    // TrackTurn takes no level, so it has to read the storage on each call; an index kept from
    // construction would report 4 twice.
    storage.LevelIndex.SetValue(9);
    analytic.TrackTurn(true, 1.0f);
    EXPECT_EQ(hub.Events, (std::vector<HubEvent>{Design("Level:Turn:Attack:4", 1.0f), Design("Level:Turn:Attack:9", 1.0f)}));
}

TEST_F(LevelAnalyticTest, FactorsAreWrittenInGeneralFormatWithSevenDigits) {
    struct Factor {
        float Value;
        const char* Text;
    };
    // Seven significant digits round 1.2345678 to 1.234568. 12345678 has eight digits before the
    // point, so it switches to the exponent form, with a capital E, a sign and at least two
    // exponent digits.
    const std::vector<Factor> factors = {
        {1.0f, "1"}, {1.5f, "1.5"}, {0.1f, "0.1"}, {1.2345678f, "1.234568"}, {1e-5f, "1E-05"}, {12345678.0f, "1.234568E+07"},
    };
    for (const auto& factor : factors) {
        // The hub keeps adding to one list, so each factor needs an empty one.
        hub.Events.clear();
        analytic.TrackRestart(factor.Value, 2);
        EXPECT_EQ(hub.Events, std::vector<HubEvent>{Design(std::string("Reward:Restart:2:") + factor.Text)});
    }
}

struct FinishCase {
    bool Won;
    ProgressionStatus Status;
};

class LevelDurationTest : public LevelAnalyticTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LevelDurationTest, AFinishedLevelReportsTheGameTimeSinceItsStart) {
    // Time before the start, which must not appear in the duration.
    Run(10.0);
    analytic.StartLevel(4);
    EXPECT_TRUE(analytic.IsLevelStarted());
    Run(30.0);
    time.SetTimeScale(0.0f);  // a paused stretch (an advert, a menu) is not play time
    Run(5.0);
    time.SetTimeScale(1.0f);
    Run(2.5);
    // Drops the start event, so that the indexes below count only what the finish sends.
    hub.Events.clear();

    analytic.FinishLevel(4, GetParam().Won);

    EXPECT_FALSE(analytic.IsLevelStarted());
    ASSERT_EQ(hub.Events.size(), 2u);
    // The duration goes out before the result, for a win and a loss alike.
    EXPECT_EQ(hub.Events[0].Name, "Levels:Duration:4");
    // 30 s and 2.5 s of play; the paused 5 s add nothing. The tolerance covers the rounding of
    // more than 300 summed frames.
    EXPECT_NEAR(hub.Events[0].Value, 32.5f, 1e-3f);
    EXPECT_EQ(hub.Events[1], Progression(GetParam().Status, "Level 4"));
}

INSTANTIATE_TEST_SUITE_P(Results, LevelDurationTest,
                         ::testing::Values(FinishCase{true, ProgressionStatus::Complete},
                                           FinishCase{false, ProgressionStatus::Fail}));

// Entering the menu again before play (the level is started twice) must not start a second
// level in the analytics, nor restart its clock.
TEST_F(LevelAnalyticTest, ALevelStartIsCountedOnceUntilItsFinish) {
    analytic.StartLevel(4);
    Run(8.0);
    analytic.StartLevel(4);
    Run(4.0);
    analytic.FinishLevel(4, true);
    // The first finish ended the level, so this one adds nothing to the hub, which stays at three
    // events.
    analytic.FinishLevel(4, true);

    ASSERT_EQ(hub.Events.size(), 3u);
    EXPECT_EQ(hub.Events[0], Progression(ProgressionStatus::Start, "Level 4"));
    // Counted from the first start: 8 + 4 = 12 s. A clock restarted by the second start would give
    // 4.
    EXPECT_NEAR(hub.Events[1].Value, 12.0f, 1e-3f);
    EXPECT_EQ(hub.Events[2], Progression(ProgressionStatus::Complete, "Level 4"));
    // The statistics are not filtered by the started state: each of the two starts and two
    // finishes is passed on.
    EXPECT_EQ(statistics.Calls,
              (std::vector<StatisticsEvent>{LevelCall(StatisticsCall::StartLevel, "5"), LevelCall(StatisticsCall::StartLevel, "5"),
                                            LevelCall(StatisticsCall::FinishLevel, "5"),
                                            LevelCall(StatisticsCall::FinishLevel, "5")}));
}

TEST_F(LevelAnalyticTest, TheSummariesCarryTheBonusesOfThisAttemptOnly) {
    analytic.TrackBonus(BonusType::Boost);  // before the start: dropped by it
    analytic.StartLevel(4);
    for (BonusType type : {BonusType::Boost, BonusType::Multiply, BonusType::Boost, BonusType::Bomb, BonusType::Freeze,
                           BonusType::Poison, BonusType::Poison, BonusType::Poison}) {
        analytic.TrackBonus(type);
    }
    statistics.Calls.clear();

    analytic.FinishLevel(4, false);
    // The fail call comes before the summary, hence back(). Boost 2, freeze 1 and poison 3 match
    // the loop. Multiply and Bomb were tracked once each, yet evolve is 1 and multiply stays "0".
    // The Boost from before the start would have made 3.
    EXPECT_EQ(statistics.Calls.back(), InGame(5, 0, 2, 1, 3, 1, 2));

    analytic.StartLevel(4);  // the next attempt
    statistics.Calls.clear();
    // The new start has cleared the counts, so the bonuses of the lost attempt do not show up in
    // this win.
    analytic.WinGetReward(false);
    EXPECT_EQ(statistics.Calls, std::vector<StatisticsEvent>{InGame(5, 1, 0, 0, 0, 0, 0)});
}

// The last level index there can be is reported as the largest level number, not a wrapped one.
TEST_F(LevelAnalyticTest, TheLastPossibleLevelIsReportedWithoutWrapping) {
    // Adding one to this index would overflow an int, so the reported number stays equal to the
    // index instead of being one higher.
    constexpr int LAST = std::numeric_limits<int>::max();
    // WinGetReward takes no level and reads the stored index, so the storage needs the limit value
    // as well as the arguments below.
    storage.LevelIndex.SetValue(LAST);
    analytic.StartLevel(LAST);
    analytic.WinGetReward(false);
    analytic.TrackRestart(1.0f, LAST);
    analytic.FinishLevel(LAST, false);
    const std::string last = std::to_string(LAST);
    EXPECT_EQ(statistics.Calls, (std::vector<StatisticsEvent>{LevelCall(StatisticsCall::StartLevel, last.c_str()),
                                                               InGame(LAST, 1, 0, 0, 0, 0, 0), InGame(LAST, 2, 0, 0, 0, 0, 2),
                                                               LevelCall(StatisticsCall::FailLevel, last.c_str()),
                                                               InGame(LAST, 0, 0, 0, 0, 0, 2)}));
}

}  // namespace
}  // namespace cf
