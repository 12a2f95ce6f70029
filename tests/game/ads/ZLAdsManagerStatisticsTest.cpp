/*
 * Checks the reporting side of the advert facade: which statistics calls its operations send, what
 * they log, and how it tells channels apart. One table drives the first part, each row running a
 * static operation against a freshly installed ScriptedFacade and comparing the recorded calls
 * with the expected ones. The channel test keeps a single facade and changes only the channel name
 * between rows. The operations are static and reach the installed facade, so one must be alive
 * before a row is run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/ScriptedFacade.h"
#include "game/ads/ZLAdsManager.h"

namespace cf {
namespace {

// One operation and its expected traces. An empty Sent means that the statistics manager must not
// be called at all.
struct StatisticsCase {
    const char* Name;
    // Stored as a function because the table is built before any facade exists; the call may run
    // only inside the test body.
    std::function<void()> Send;
    std::vector<StatisticsEvent> Sent;
    const char* LogLine;  // null: none expected
};

class ZLAdsManagerStatisticsTest : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(ZLAdsManagerStatisticsTest, LogsThenCallsTheStatisticsManager) {
    testing::ScriptedFacade world;
    std::vector<StatisticsEvent> observed;
    Lifetime lifetime;
    // The facade's own event must repeat exactly what the statistics manager received, so both
    // lists are held against the same expectation.
    world.facade.StatisticsSent().Subscribe([&](const StatisticsEvent& event) { observed.push_back(event); }).AddTo(lifetime);
    LogCapture log;

    GetParam().Send();

    EXPECT_EQ(world.statistics.Calls, GetParam().Sent);
    EXPECT_EQ(observed, GetParam().Sent);
    if (GetParam().LogLine != nullptr) {
        EXPECT_TRUE(log.Contains(GetParam().LogLine)) << "missing log line: " << GetParam().LogLine;
    }
}

// Numbers go out as text, and a won or failed level always carries the score "0". The three
// upgrade types are sent under the names "power", "speed" and "offline", which differ from the
// enum names. The value 7 is no known type: nothing is sent and only the log tells of it.
const StatisticsCase STATISTICS_CASES[] = {
    {"Home", [] { ZLAdsManager::OnHome(); }, {{StatisticsCall::CustomEvent, "app_home_show", {}}}, "--OnHome "},
    {"Loading", [] { ZLAdsManager::OnLoading(); }, {{StatisticsCall::CustomEvent, "app_loading_show", {}}}, "--OnLoading "},
    {"LevelStart", [] { ZLAdsManager::OnLevelStart(3); }, {{StatisticsCall::StartLevel, "", {{"level", "3"}}}},
     "--OnLevelStart level:3"},
    {"LevelWin", [] { ZLAdsManager::OnLevelWin(3); },
     {{StatisticsCall::FinishLevel, "", {{"level", "3"}, {"score", "0"}}}}, "--OnLevelWin level:3"},
    {"LevelFail", [] { ZLAdsManager::OnLevelFail(12); },
     {{StatisticsCall::FailLevel, "", {{"level", "12"}, {"score", "0"}}}}, "--OnLevelFail level:12"},
    {"InGame", [] { ZLAdsManager::OnSelf_inGame(5, 0, 2, 1, 0, 3, 1, 2); },
     {{StatisticsCall::CustomEvent,
       "self_inGame",
       {{"level", "5"}, {"complete", "0"}, {"boost", "2"}, {"freeze", "1"}, {"multiply", "0"}, {"poison", "3"},
        {"evolve", "1"}, {"double_", "2"}}}},
     "--OnSelf_inGame level:5,complete 0,boost 2,freeze:1,multiply 0,poison 3,evolve 1,double_ 2"},
    {"UpgradePower", [] { ZLAdsManager::OnSelf_upgrade(UpgradeType::PowerStart, 1); },
     {{StatisticsCall::CustomEvent, "self_upgrade", {{"power", "1"}}}}, "--OnSelf_upgrade power level:1"},
    {"UpgradeSpeed", [] { ZLAdsManager::OnSelf_upgrade(UpgradeType::TroopsGrowth, 4); },
     {{StatisticsCall::CustomEvent, "self_upgrade", {{"speed", "4"}}}}, "--OnSelf_upgrade speed level:4"},
    {"UpgradeOffline", [] { ZLAdsManager::OnSelf_upgrade(UpgradeType::PerksFreq, 2); },
     {{StatisticsCall::CustomEvent, "self_upgrade", {{"offline", "2"}}}}, "--OnSelf_upgrade offline level:2"},
    {"UpgradeOfNoKnownType", [] { ZLAdsManager::OnSelf_upgrade(static_cast<UpgradeType>(7), 2); }, {},
     "upgrade type 7 has no statistics name"},
    {"Store", [] { ZLAdsManager::OnSelf_store(3, 1); },
     {{StatisticsCall::CustomEvent, "self_store", {{"skin", "3"}, {"unlock_way", "1"}}}},
     "--OnSelf_store skin:3,unlock_way:1"},
    {"VideoButton", [] { ZLAdsManager::OnShowRewardedVideoBtn("skin_rwdx"); },
     {{StatisticsCall::CustomEvent, "ad_video_ready", {{"ad_pos", "skin_rwdx"}}}}, nullptr},
};

// The row name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Operations, ZLAdsManagerStatisticsTest, ::testing::ValuesIn(STATISTICS_CASES),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// The flags are the expected answers in the order of the table's columns; a new flag must be added
// at the same place in both.
struct ChannelCase {
    const char* Channel;
    bool Vivo, Oppo, Ch4399, Huawei, Meizu, XiaoMi, Sucai, Common, ZTG;
};

// Names are matched whole and by case: "Oppo" is not the oppo channel and falls to ztg, as do
// "desktop" and the empty name. The groups are not exclusive either, since "vivosd" is both vivo
// and ztg, while "xiaomily" is xiaomi without being ztg.
TEST(ZLAdsManagerChannels, EachTestKnowsItsChannelNamesExactly) {
    const std::vector<ChannelCase> cases = {
        // channel     vivo   oppo   4399   huawei meizu  xiaomi sucai  common ztg
        {"vivo",       true,  false, false, false, false, false, false, false, false},
        {"vivosd",     true,  false, false, false, false, false, false, false, true},
        {"oppo",       false, true,  false, false, false, false, false, false, false},
        {"opposd",     false, true,  false, false, false, false, false, false, true},
        {"ad4399",     false, false, true,  false, false, false, false, false, false},
        {"huawei",     false, false, false, true,  false, false, false, false, false},
        {"meizu",      false, false, false, false, true,  false, false, false, false},
        {"xiaomi",     false, false, false, false, false, true,  false, false, false},
        {"xiaomily",   false, false, false, false, false, true,  false, false, false},
        {"sucai",      false, false, false, false, false, false, true,  false, false},
        {"common",     false, false, false, false, false, false, false, true,  false},
        {"Oppo",       false, false, false, false, false, false, false, false, true},
        {"desktop",    false, false, false, false, false, false, false, false, true},
        {"",           false, false, false, false, false, false, false, false, true},
    };
    testing::ScriptedFacade world;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("channel \"") + c.Channel + "\"");
        // No new facade is needed per row, because the facade asks the core manager for the
        // channel at each question.
        world.core.Channel = c.Channel;
        EXPECT_EQ(ZLAdsManager::IsVivoChannel(), c.Vivo);
        EXPECT_EQ(ZLAdsManager::IsOppoChannel(), c.Oppo);
        EXPECT_EQ(ZLAdsManager::Is4399Channel(), c.Ch4399);
        EXPECT_EQ(ZLAdsManager::IsHuaweiChannel(), c.Huawei);
        EXPECT_EQ(ZLAdsManager::IsMeizuChannel(), c.Meizu);
        EXPECT_EQ(ZLAdsManager::IsXiaoMiChannel(), c.XiaoMi);
        EXPECT_EQ(ZLAdsManager::IsSucaiChannel(), c.Sucai);
        EXPECT_EQ(ZLAdsManager::IsCommonChannel(), c.Common);
        EXPECT_EQ(ZLAdsManager::IsZTGChannel(), c.ZTG);
        // The debug option is off in this facade, so the channel alone decides here.
        EXPECT_EQ(ZLAdsManager::AdsSwitchedOff(), c.Sucai || c.Common);
    }
}

}  // namespace
}  // namespace cf
