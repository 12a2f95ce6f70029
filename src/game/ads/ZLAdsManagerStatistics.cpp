/*
 * Sends the game's progress and the player's choices to the publisher's statistics manager. The
 * static operations fetch the installed facade through Current and stop there, after its logged
 * error, when there is none. Sending ends in SendCustom, SendLevelStart or SendLevelEnd, which
 * call the manager first and then publish a StatisticsEvent with the same data. Subscribers to
 * StatisticsSent therefore hear of an event only after the manager's call has returned.
 */
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/ads/ZLAdsManager.h"
#include "publisher/zl/TjManager.h"

// The publisher statistics of the advert facade: each operation writes its log line, then makes
// its call to the statistics manager, with every number as decimal text.

namespace cf {

namespace {

// The statistics name of an upgrade, or null for a type without one.
const char* UpgradeStatisticsName(UpgradeType type) {
    // A new upgrade type needs its own case to be counted; until then it leaves the switch and
    // yields null, which OnSelf_upgrade has to catch.
    switch (type) {
        case UpgradeType::PowerStart: return "power";
        case UpgradeType::TroopsGrowth: return "speed";
        case UpgradeType::PerksFreq: return "offline";
    }
    return nullptr;
}

}  // namespace

void ZLAdsManager::OnHome() {
    if (auto* facade = Current("OnHome")) facade->Home();
}

// Start calls this directly, so the event goes through the facade being started even if another
// one is installed by then; OnHome goes through the installed one.
void ZLAdsManager::Home() {
    Log::Info("--OnHome ");
    SendCustom("app_home_show");
}

void ZLAdsManager::OnLoading() {
    auto* facade = Current("OnLoading");
    if (facade == nullptr) return;
    Log::Info("--OnLoading ");
    facade->SendCustom("app_loading_show");
}

void ZLAdsManager::OnLevelStart(int level) {
    auto* facade = Current("OnLevelStart");
    if (facade == nullptr) return;
    Log::Info("--OnLevelStart level:" + std::to_string(level));
    // The level goes out as given. Unlike ShowInterstitial, which adds one to the stored index,
    // nothing is added here, so the caller must already count from 1.
    facade->SendLevelStart(level);
}

void ZLAdsManager::OnLevelWin(int level) {
    auto* facade = Current("OnLevelWin");
    if (facade == nullptr) return;
    Log::Info("--OnLevelWin level:" + std::to_string(level));
    facade->SendLevelEnd(true, level);
}

void ZLAdsManager::OnLevelFail(int level) {
    auto* facade = Current("OnLevelFail");
    if (facade == nullptr) return;
    Log::Info("--OnLevelFail level:" + std::to_string(level));
    facade->SendLevelEnd(false, level);
}

void ZLAdsManager::OnSelf_inGame(int level, int complete, int boost, int freeze, int multiply, int poison, int evolve,
                                 int double_) {
    auto* facade = Current("OnSelf_inGame");
    if (facade == nullptr) return;
    Log::Info(fmt::format("--OnSelf_inGame level:{0},complete {1},boost {2},freeze:{3},multiply {4},poison {5},evolve "
                          "{6},double_ {7}",
                          level, complete, boost, freeze, multiply, poison, evolve, double_));
    // The keys are part of what is sent. The underscore in "double_" comes along from the
    // parameter, which cannot be called double because that is a C++ keyword; tidying the key
    // would change the reported data.
    facade->SendCustom("self_inGame", {{"level", std::to_string(level)},
                                       {"complete", std::to_string(complete)},
                                       {"boost", std::to_string(boost)},
                                       {"freeze", std::to_string(freeze)},
                                       {"multiply", std::to_string(multiply)},
                                       {"poison", std::to_string(poison)},
                                       {"evolve", std::to_string(evolve)},
                                       {"double_", std::to_string(double_)}});
}

void ZLAdsManager::OnSelf_upgrade(UpgradeType upgradeType, int level) {
    auto* facade = Current("OnSelf_upgrade");
    if (facade == nullptr) return;
    const char* name = UpgradeStatisticsName(upgradeType);
    // Must stay ahead of the log line and the attribute list, because both read the name as text
    // and a null pointer cannot be read so.
    if (name == nullptr) {
        Log::Warningf("ZLAdsManager.OnSelf_upgrade: upgrade type {} has no statistics name; nothing is sent",
                      UpgradeTypeName(upgradeType));
        return;
    }
    Log::Info(fmt::format("--OnSelf_upgrade {} level:{}", name, level));
    // The upgrade's name serves as the attribute key and the level as its value: PowerStart at
    // level 3 sends "power" with "3".
    facade->SendCustom("self_upgrade", {{name, std::to_string(level)}});
}

void ZLAdsManager::OnSelf_store(int skin, int unlock_way) {
    auto* facade = Current("OnSelf_store");
    if (facade == nullptr) return;
    Log::Info(fmt::format("--OnSelf_store skin:{},unlock_way:{}", skin, unlock_way));
    facade->SendCustom("self_store", {{"skin", std::to_string(skin)}, {"unlock_way", std::to_string(unlock_way)}});
}

// Sends the same event as isRewardedAvailableImmediately_event, but unconditionally: it asks
// neither whether a video is ready nor whether adverts are switched off. Using both for one button
// counts it twice.
void ZLAdsManager::OnShowRewardedVideoBtn(std::string_view tag) {
    if (auto* facade = Current("OnShowRewardedVideoBtn")) facade->SendCustom("ad_video_ready", {{"ad_pos", std::string(tag)}});
}

void ZLAdsManager::SendCustom(const std::string& eventId) {
    // Uses the manager's call without attributes instead of passing an empty set; only the
    // published event carries an empty one.
    _services.Statistics.TJCustomEvent(eventId);
    _statisticsSent.OnNext(StatisticsEvent{StatisticsCall::CustomEvent, eventId, {}});
}

void ZLAdsManager::SendCustom(const std::string& eventId, const Zl::TjAttributes& attributes) {
    _services.Statistics.TJCustomEvent(eventId, attributes);
    _statisticsSent.OnNext(StatisticsEvent{StatisticsCall::CustomEvent, eventId, attributes});
}

void ZLAdsManager::SendLevelStart(int level) {
    // Converted once, so the manager and the event log hold the same text: level 12 is "12" in
    // both.
    const std::string levelText = std::to_string(level);
    _services.Statistics.StartLevel(levelText);
    _statisticsSent.OnNext(StatisticsEvent{StatisticsCall::StartLevel, {}, {{"level", levelText}}});
}

void ZLAdsManager::SendLevelEnd(bool won, int level) {
    const std::string levelText = std::to_string(level);
    // Wins and losses both report this fixed score; the manager's call and the published event
    // share it.
    const std::string score = "0";
    if (won) {
        _services.Statistics.FinishLevel(levelText, score);
    } else {
        _services.Statistics.FailLevel(levelText, score);
    }
    // Has to follow the same condition as the branch above, or the event log would name a
    // different call from the one made.
    const StatisticsCall call = won ? StatisticsCall::FinishLevel : StatisticsCall::FailLevel;
    _statisticsSent.OnNext(StatisticsEvent{call, {}, {{"level", levelText}, {"score", score}}});
}

}  // namespace cf
