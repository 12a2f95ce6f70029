/*
 * Turns gameplay moments into named PellHub events and, for some, ZLAdsManager calls. Design and
 * Progression are the two ways out to PellHub, and both repeat the event on Sent once the hub has
 * been called. StartLevel and FinishLevel pair up through _isLevelStarted, which lets one start
 * and one finish through per attempt. The bonus counts gathered by TrackBonus go out through
 * InGame, so a summary has to be sent before the next StartLevel clears them.
 */
#include "game/analytics/LevelAnalytic.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "game/ads/ZLAdsManager.h"
#include "game/flow/GameStorage.h"

namespace cf {

namespace {

// A float as the event names write it: general format, up to 7 significant digits.
std::string FloatText(float value) {
    // Handled first because fmt's G format would write NAN and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.7G}", value);
}

}  // namespace

LevelAnalytic::LevelAnalytic(PellHub& hub, const GameStorage& storage, const Time& time)
    : _hub(hub), _gameStorage(storage), _time(time) {}

int LevelAnalytic::CurrentLevelIndex() const { return _gameStorage.LevelIndex.Value(); }

int LevelAnalytic::BonusCount(BonusType type) const {
    const auto found = dic.find(type);
    return found == dic.end() ? 0 : found->second;
}

void LevelAnalytic::StartLevel(int levelIndex) {
    ZLAdsManager::OnLevelStart(SaturatingAdd(levelIndex, 1));
    dic.clear();
    // The calls above run on each StartLevel; only the progression event and the start time are
    // held back on a repeat.
    if (_isLevelStarted) return;
    _isLevelStarted = true;
    Progression(ProgressionStatus::Start, levelIndex);
    _levelStartTime = _time.GameTime();
}

void LevelAnalytic::FinishLevel(int levelIndex, bool isComplete) {
    if (isComplete) {
        ZLAdsManager::OnLevelWin(SaturatingAdd(levelIndex, 1));
    } else {
        ZLAdsManager::OnLevelFail(SaturatingAdd(levelIndex, 1));
        InGame(SaturatingAdd(levelIndex, 1), 0, 2);
    }
    // A finish without a counted start has reached the statistics by now but sends nothing to
    // PellHub.
    if (!_isLevelStarted) return;
    _isLevelStarted = false;
    // Subtracted in double and narrowed afterwards, so a late start time does not coarsen the
    // duration. Level index 4 ended after 62.5 seconds sends "Levels:Duration:4" with 62.5.
    Design("Levels:Duration:" + std::to_string(levelIndex), static_cast<float>(_time.GameTime() - _levelStartTime));
    Progression(isComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, levelIndex);
}

// The summary of a win is sent here, when the reward is collected, and not by FinishLevel, which
// sends one only for a loss. The stored index must still be that of the won level.
void LevelAnalytic::WinGetReward(bool isRVReward) { InGame(SaturatingAdd(CurrentLevelIndex(), 1), 1, isRVReward ? 1 : 0); }

void LevelAnalytic::TrackRestart(float factor, int levelIndex) {
    Design(fmt::format("Reward:Restart:{0}:{1}", levelIndex, FloatText(factor)));
    InGame(SaturatingAdd(levelIndex, 1), 2, 2);
}

void LevelAnalytic::TrackRestartLevel(int levelIndex) { Design(fmt::format("Level:Restart:{0}", levelIndex)); }

void LevelAnalytic::TrackTurn(bool isAttack, float duration) {
    Design(fmt::format("Level:Turn:{0}:{1}", isAttack ? "Attack" : "Merge", CurrentLevelIndex()), duration);
}

void LevelAnalytic::TrackBonus(BonusType bonusType) {
    // A missing type starts at 0. Counting comes before sending, so a Sent observer reading
    // BonusCount sees this bonus included.
    ++dic[bonusType];
    Design(fmt::format("Reward:{0}:{1}", BonusTypeName(bonusType), CurrentLevelIndex()));
}

void LevelAnalytic::TrackUpgrade(UpgradeType type, int level) {
    Design(fmt::format("Upgrade:{0}:{1}", UpgradeTypeName(type), level));
    // A new level of 0 is named 0 in the event and passed as 1 to the statistics.
    ZLAdsManager::OnSelf_upgrade(type, level + 1);
}

void LevelAnalytic::TrackRewardUpgrade(UpgradeType type, int level) {
    Design(fmt::format("Reward:Upgrade:{0}:{1}", UpgradeTypeName(type), level));
    ZLAdsManager::OnSelf_upgrade(type, level + 1);
}

void LevelAnalytic::TrackRewardSkin(int skinIndex) {
    Design(fmt::format("Reward:Skin:{0}:{1}", skinIndex, CurrentLevelIndex()));
    ZLAdsManager::OnSelf_store(skinIndex, 1);
}

void LevelAnalytic::TrackShopRewardSkin(int skinIndex) {
    Design(fmt::format("Reward:Shop:Skin:{0}:{1}", skinIndex, CurrentLevelIndex()));
    // The last argument sets shop skins, 2, apart from level reward skins, 1.
    ZLAdsManager::OnSelf_store(skinIndex, 2);
}

void LevelAnalytic::TrackWinscreenReward() { Design(fmt::format("Reward:WinscreenCoins:{0}", CurrentLevelIndex())); }

void LevelAnalytic::TrackOfflineEarning() { Design("Reward:OfflineEarning"); }

void LevelAnalytic::TrackLevelSkip() { Design(fmt::format("Reward:Skip:{0}", CurrentLevelIndex())); }

void LevelAnalytic::TrackIntersitialShow() { Design(fmt::format("IntShow:{0}", CurrentLevelIndex())); }

void LevelAnalytic::TrackLevelendIntersitialShow() {
    Design(fmt::format("IntShow:Levelend:{0}", CurrentLevelIndex()));
}

void LevelAnalytic::Design(const std::string& eventName, float value) {
    _hub.TrackDesignEvent(eventName, value);
    _sent.OnNext(AnalyticsEvent{AnalyticsEventKind::Design, eventName, value, ProgressionStatus::Undefined, 0});
}

void LevelAnalytic::Progression(ProgressionStatus status, int levelIndex) {
    const std::string name = "Level " + std::to_string(levelIndex);
    _hub.TrackProgressionEvent(status, name, 0);
    _sent.OnNext(AnalyticsEvent{AnalyticsEventKind::Progression, name, 0.0f, status, 0});
}

void LevelAnalytic::InGame(int level, int complete, int double_) const {
    // Multiply is reported as "evolve"; the "multiply" field is always 0 and bombs are not reported.
    ZLAdsManager::OnSelf_inGame(level, complete, BonusCount(BonusType::Boost), BonusCount(BonusType::Freeze), 0,
                                BonusCount(BonusType::Poison), BonusCount(BonusType::Multiply), double_);
}

}  // namespace cf
