#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/loop/Routine.h"
#include "engine/loop/RoutineHandle.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/ads/IntersitialAdIntervalsDistributor.h"

namespace cf {

class CellsSelector;
class GameStorage;
class IntersitialMessageUI;
class LevelAnalytic;
class LevelBulder;
class MonoTimer;
class PellIntersitialAd;
class Scheduler;
class Time;

// What the mid-level interstitial's message window did, for the event log.
struct IntersitialWindowEvent {
    enum class Step {
        Shown,   // the window opened; the interstitial is requested a second later
        Closed,  // the player closed it; Compensation lists what each player cell grew
    };
    struct CellGrowth {
        std::string Cell;  // the cell's name
        int Units = 0;     // troops added
    };

    Step WindowStep = Step::Shown;
    std::vector<CellGrowth> Compensation;
};

const char* ToString(IntersitialWindowEvent::Step step);

// What the pacing works on. Every reference must outlive the dispatcher.
struct IntersitialAdDispatcherServices {
    MonoTimer& InterTimer;  // the countdown to the next interstitial, for the whole run
    LevelBulder& LevelBuilder;
    CellsSelector& Selector;
    LevelAnalytic& Analytic;
    GameStorage& Storage;
    Scheduler& Timers;
    Time& Clocks;
    float InterGrowthFactor = 1.0f;  // seconds of growth per unit of compensation; positive
};

// Paces the mid-level interstitials. While a level is played the countdown runs; when it has
// run out (from level index 2 on) the dispatcher tests once a second of game time for a calm
// moment: no stack on the move, game time running, the player not winning (unless
// INTS_WHILE_WINNING allows it), an advert ready. Then it opens its message window, requests the
// interstitial a second later, and when the player closes the window every player cell grows as
// if 10 x InterGrowthFactor seconds had passed (UNIT_GROWTH), and the countdown starts again.
// The level-end interstitials are not paced here: the win screen and the restart menu ask the
// advert facade directly.
//
// Lifetime: one for the game, made by the composition root before PellAds. Its countdown
// subscription, its wait routine and its delayed request are tied to it. The message window is
// given later (SetIntersitialMessage) and must outlive it; without one nothing is shown.
class IntersitialAdDispatcher {
public:
    static constexpr float COMPENSATION_SECONDS = 10.0f;  // times InterGrowthFactor: seconds of growth
    static constexpr double CHECK_PERIOD = 1.0;           // seconds of game time between tests for a calm moment
    static constexpr double REQUEST_DELAY = 1.0;          // seconds of game time from the window to the request

    explicit IntersitialAdDispatcher(const IntersitialAdDispatcherServices& services);
    IntersitialAdDispatcher(const IntersitialAdDispatcher&) = delete;
    IntersitialAdDispatcher& operator=(const IntersitialAdDispatcher&) = delete;

    // Once, at start-up, through PellAds::Init.
    void Init(PellIntersitialAd& interAd);
    void SetIntersitialMessage(IntersitialMessageUI* message) { _intersitialMessage = message; }

    // A level's play starts: the countdown is raised to IntervalAfterIntersitial and windows may
    // come.
    void ResumeTimer();
    // The level ended or is being restarted: no window until the next ResumeTimer.
    void PauseTimer() { _canShow = false; }
    bool CanShow() const { return _canShow; }

    bool NoAdActivated() const;
    bool CanShowMidAdOnThisLevel() const;
    bool CanShowEndAdOnThisLevel() const;

    // The rules of the level-end interstitial, the window on its own and the countdown after a
    // rewarded video; the game's flow does not call them.
    bool TryShowIntersitial();
    void ShowInter(bool isLevelend);
    void TryShowInterWindow(std::function<void()> callback);
    void RewardedClosed();

    // Opens the message window and requests the interstitial; nothing once the level has ended.
    void ShowInterWindow();
    // Whether the wait routine is testing for a calm moment.
    bool IsWaiting() const { return _waitRoutine.IsRunning(); }

    const IntersitialAdIntervalsDistributor& AdIntervals() const { return _adIntervals; }
    PellIntersitialAd* IntersitialAd() const { return _intersitialAd; }
    IntersitialMessageUI* IntersitialMessage() const { return _intersitialMessage; }
    Observable<IntersitialWindowEvent> WindowEvents() const { return _windowEvents.AsObservable(); }

private:
    void InterTimerFiredHandler();
    Routine CheckPossibilityToStartInter();
    bool IsSuitableMoment() const;
    bool AllUnitsStand() const;
    bool PlayerIsNotWinning() const;
    void RequestInterstitial();
    void InterClosedHandler();
    void StopWaiting() { _waitRoutine.Stop(); }

    IntersitialAdIntervalsDistributor _adIntervals;
    float _interGrowthFactor;
    MonoTimer& _interTimer;
    LevelBulder& _levelBuilder;
    CellsSelector& _selector;
    IntersitialMessageUI* _intersitialMessage = nullptr;
    LevelAnalytic& _levelAnalytic;
    GameStorage& _gameStorage;
    Scheduler& _timers;
    Time& _clocks;
    PellIntersitialAd* _intersitialAd = nullptr;
    float _startIntersitialTime = 0.0f;  // unscaled seconds of the last level-end interstitial
    bool _canShow = false;
    RoutineHandle _waitRoutine;
    Disposable _request;
    Subject<IntersitialWindowEvent> _windowEvents;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
