#pragma once

#include <map>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/flow/BonusType.h"
#include "game/flow/UpgradeType.h"
#include "game/units/ITurnAnalytics.h"

namespace cf {

class GameStorage;
class PellHub;
class Time;

// The one place that reports what the player does. Each report goes to PellHub's analytics
// (progression events for a named level, design events with a colon-separated name and a
// value) and, where it has one, to the publisher statistics of ZLAdsManager. Level indexes in
// PellHub's events count from 0; the statistics' level numbers count from 1. "The current level"
// is the stored level index at the time of the call.
//
// Names are filled in as integers in decimal, floats in general format with up to 7
// significant digits ("1.5", "1E-05") and enumerations by value name ("Boost", "PowerStart").
//
// It also counts the bonuses taken in the current level attempt (reset by every StartLevel),
// which the statistics' in-game summaries carry. A level start is counted once until its
// finish: a second StartLevel without a finish resets the bonus counts but keeps the first
// start's time.
//
// Lifetime: one for the game scene. The hub, the storage and the Time must outlive it; the
// statistics go to whichever ZLAdsManager is installed at the time of the call.
class LevelAnalytic final : public ITurnAnalytics {
public:
    LevelAnalytic(PellHub& hub, const GameStorage& storage, const Time& time);

    // Every event sent to PellHub, after it was sent.
    Observable<AnalyticsEvent> Sent() const { return _sent.AsObservable(); }

    int CurrentLevelIndex() const;
    bool IsLevelStarted() const { return _isLevelStarted; }
    // Bonuses of `type` taken since the last StartLevel.
    int BonusCount(BonusType type) const;

    // Play of level `levelIndex` starts (the main menu state).
    void StartLevel(int levelIndex);
    // The level ended, won or lost (the play state).
    void FinishLevel(int levelIndex, bool isComplete);
    // The win screen's reward was collected, with the advert or without.
    void WinGetReward(bool isRVReward);
    // The player confirmed a restart in the restart menu; `factor` is 1 for the plain restart.
    void TrackRestart(float factor, int levelIndex);
    // The player pressed the restart button during play.
    void TrackRestartLevel(int levelIndex);
    // A player turn; `duration` is game seconds since the previous one.
    void TrackTurn(bool isAttack, float duration) override;
    // A bonus was taken through its advert.
    void TrackBonus(BonusType bonusType);
    // An upgrade was bought with coins / with an advert; `level` is its new 0-based level.
    void TrackUpgrade(UpgradeType type, int level);
    void TrackRewardUpgrade(UpgradeType type, int level);
    // A skin was taken as the level reward / obtained in the shop.
    void TrackRewardSkin(int skinIndex);
    void TrackShopRewardSkin(int skinIndex);
    void TrackWinscreenReward();
    void TrackOfflineEarning();
    void TrackLevelSkip();
    void TrackIntersitialShow();
    void TrackLevelendIntersitialShow();

private:
    void Design(const std::string& eventName, float value = 0.0f);
    void Progression(ProgressionStatus status, int levelIndex);
    // The statistics' in-game summary with this attempt's bonus counts.
    void InGame(int level, int complete, int double_) const;

    PellHub& _hub;
    const GameStorage& _gameStorage;
    const Time& _time;
    std::map<BonusType, int> dic;
    bool _isLevelStarted = false;
    double _levelStartTime = 0.0;  // game seconds at the counted start
    Subject<AnalyticsEvent> _sent;
};

}  // namespace cf
