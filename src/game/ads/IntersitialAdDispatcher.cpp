/*
 * Decides when interstitials interrupt the game, along two paths. During a level the timer starts
 * a routine that waits for a suitable moment, opens the message window and, after a delay,
 * requests the advert; closing the window grows the player's cells and sets the timer for the next
 * round. At a level's end TryShowIntersitial shows the advert given to Init directly, and drops
 * any waiting routine and open window first. Init must run before either path can work.
 */
#include "game/ads/IntersitialAdDispatcher.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "game/ads/IntersitialMessageUI.h"
#include "game/ads/PellIntersitialAd.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/control/CellsSelector.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/MonoTimer.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {

const char* ToString(IntersitialWindowEvent::Step step) {
    switch (step) {
        case IntersitialWindowEvent::Step::Shown: return "shown";
        case IntersitialWindowEvent::Step::Closed: return "closed";
    }
    return "unknown";
}

IntersitialAdDispatcher::IntersitialAdDispatcher(const IntersitialAdDispatcherServices& services)
    : _interGrowthFactor(services.InterGrowthFactor),
      _interTimer(services.InterTimer),
      _levelBuilder(services.LevelBuilder),
      _selector(services.Selector),
      _levelAnalytic(services.Analytic),
      _gameStorage(services.Storage),
      _timers(services.Timers),
      _clocks(services.Clocks) {}

void IntersitialAdDispatcher::Init(PellIntersitialAd& interAd) {
    _intersitialAd = &interAd;
    _interTimer.Fired().Subscribe([this](const Unit&) { InterTimerFiredHandler(); }).AddTo(_lifetime);
}

// While _canShow is false, timer firings are ignored and a wait that has ended opens no window.
void IntersitialAdDispatcher::ResumeTimer() {
    _interTimer.SetDuration(_adIntervals.IntervalAfterIntersitial());
    _canShow = true;
}

bool IntersitialAdDispatcher::NoAdActivated() const { return _gameStorage.NoAds.Value(); }

// Levels with index 0 and 1 get no advert during play; index 2 is the first that does.
bool IntersitialAdDispatcher::CanShowMidAdOnThisLevel() const { return _gameStorage.LevelIndex.Value() > 1; }

bool IntersitialAdDispatcher::CanShowEndAdOnThisLevel() const {
    return DVR::END_INTS_LEVEL_START <= static_cast<double>(_gameStorage.LevelIndex.Value());
}

void IntersitialAdDispatcher::InterTimerFiredHandler() {
    if (!_canShow || !CanShowMidAdOnThisLevel()) return;
    // Ends an earlier wait, so that two routines cannot both open the window.
    StopWaiting();
    _waitRoutine = _timers.Start(_lifetime, CheckPossibilityToStartInter());
}

Routine IntersitialAdDispatcher::CheckPossibilityToStartInter() {
    while (!IsSuitableMoment()) co_await WaitSeconds(CHECK_PERIOD);
    // The routine ends here; ShowInterWindow forgets it.
    ShowInterWindow();
}

bool IntersitialAdDispatcher::IsSuitableMoment() const {
    return AllUnitsStand() && _clocks.TimeScale() > 0.0f && PlayerIsNotWinning() &&
           ZLAdsManager::isRewardedAvailable(ZLAdsManager::InterWindow);
}

// One mutant in any other state is enough for false. A level without mutants counts as standing;
// no level at all does not.
bool IntersitialAdDispatcher::AllUnitsStand() const {
    const Level* level = _levelBuilder.CurrentLevel();
    if (!level) return false;
    for (const MutantUnit* unit : level->UnitsContainer().Mutants()) {
        const UnitState state = unit->State();
        if (state != UnitState::Defend && state != UnitState::Dead && state != UnitState::Dance) return false;
    }
    return true;
}

// Compares the player's total power with that of all other teams together: 40 against 30 + 20 is
// true, while a tie of 50 to 50 is false. The 64-bit sums leave room for many large int powers.
bool IntersitialAdDispatcher::PlayerIsNotWinning() const {
    if (DVR::INTS_WHILE_WINNING) return true;
    const Level* level = _levelBuilder.CurrentLevel();
    if (!level) return false;
    std::int64_t player = 0;
    std::int64_t others = 0;
    for (const MutantUnit* unit : level->UnitsContainer().Mutants())
        (unit->Owner() == TeamID::Player ? player : others) += unit->Power.Value();
    return player < others;
}

void IntersitialAdDispatcher::ShowInterWindow() {
    _waitRoutine = RoutineHandle();
    // Checked again because the flag may have changed since the timer fired, while the routine was
    // waiting.
    if (!_canShow) return;
    if (!_intersitialMessage) {
        Log::Error("IntersitialAdDispatcher: there is no message window; the interstitial is not shown");
        return;
    }
    _intersitialMessage->Show([this] { InterClosedHandler(); });
    _windowEvents.OnNext({IntersitialWindowEvent::Step::Shown, {}});
    _request = _timers.After(Clock::Game, REQUEST_DELAY, [this] { RequestInterstitial(); });
}

void IntersitialAdDispatcher::RequestInterstitial() {
    // The callback may come after this dispatcher is gone, so it captures the window pointer and a
    // lifetime token instead of `this`, and tests the token before using the pointer.
    IntersitialMessageUI* message = _intersitialMessage;
    const LifetimeToken alive = _lifetime.Token();
    // Whatever the outcome, the player gets the close button.
    ZLAdsManager::showInterstitial(ZLAdsManager::InterWindow, [message, alive](bool) {
        if (alive.IsAlive() && message) message->ShowBtn();
    });
}

// Runs whatever became of the request, since its result is not kept. With unit growth on, each
// player cell grows and its gain is recorded: a unit going from 20 to 23 is listed with 3, a cell
// without a unit with 0. Otherwise the Closed event carries an empty list.
void IntersitialAdDispatcher::InterClosedHandler() {
    IntersitialWindowEvent closed{IntersitialWindowEvent::Step::Closed, {}};
    Level* level = _levelBuilder.CurrentLevel();
    if (DVR::UNIT_GROWTH && level) {
        const float seconds = COMPENSATION_SECONDS * _interGrowthFactor;
        for (MapCell* cell : level->CellContainer().Cells()) {
            if (!cell->IsPlayerCell()) continue;
            const MutantUnit* unit = cell->CurrentUnit().Value();
            const int before = unit ? unit->Power.Value() : 0;
            cell->GrowthBy(seconds);
            cell->PlayBonusVFX();
            const int after = unit ? unit->Power.Value() : 0;
            closed.Compensation.push_back({cell->Name(), after - before});
        }
    }
    _clocks.SetTimeScale(1.0f);
    _interTimer.AdWatched();
    _interTimer.SetDuration(_adIntervals.IntervalAfterIntersitial());
    _windowEvents.OnNext(closed);
}

// Tests everything before changing anything, so a false result leaves a waiting routine and an
// open window as they were. The null test must stay ahead of IsAvailable. A time passed that
// equals the required interval is enough.
bool IntersitialAdDispatcher::TryShowIntersitial() {
    if (NoAdActivated() || !CanShowEndAdOnThisLevel() || !_intersitialAd || !_intersitialAd->IsAvailable() ||
        _interTimer.Passed() < _adIntervals.IntervalRequiredForIntersitial())
        return false;
    StopWaiting();
    if (_intersitialMessage) _intersitialMessage->ForcedClose();
    ShowInter(true);
    return true;
}

void IntersitialAdDispatcher::ShowInter(bool isLevelend) {
    _selector.Data.Unselect();
    _startIntersitialTime = static_cast<float>(_clocks.UnscaledTime());
    if (isLevelend)
        _levelAnalytic.TrackLevelendIntersitialShow();
    else
        _levelAnalytic.TrackIntersitialShow();
    if (_intersitialAd) _intersitialAd->Show();
}

// The callback is handed to the window if one is shown, and otherwise called at once, so the
// caller can go on either way. Without the each-time setting, the saved flag limits the message to
// one showing.
void IntersitialAdDispatcher::TryShowInterWindow(std::function<void()> callback) {
    bool show = false;
    if (DVR::UNIT_GROWTH) {
        if (DVR::INTS_TUTORIAL_EACH_TIME) {
            show = true;
        } else if (!_gameStorage.InterMessageShowed.Value()) {
            _gameStorage.InterMessageShowed.SetValue(true);
            show = true;
        }
    }
    if (show && _intersitialMessage) {
        _intersitialMessage->Show(std::move(callback));
    } else if (callback) {
        callback();
    }
}

// A rewarded video also restarts the wait, with its own interval, and a window still waiting for
// its moment is dropped so that it does not follow straight after.
void IntersitialAdDispatcher::RewardedClosed() {
    StopWaiting();
    _interTimer.AdWatched();
    _interTimer.SetDuration(_adIntervals.IntervalAfterReward());
}

}  // namespace cf
