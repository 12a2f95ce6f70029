#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/loop/RoutineHandle.h"
#include "engine/loop/Scheduler.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

// A countdown driven frame by frame, used to pace interstitial adverts: TimerDuration is the
// time left until the next advert may show, Passed the time since the last one. Counts only
// while the application is in the foreground (Paused), and only while a countdown runs.
//
// Lifetime: reads `time` and runs its routine on `scheduler`, both of which must outlive it.
// The routine is tied to the timer's own lifetime and stops when the timer is destroyed.
class MonoTimer {
public:
    MonoTimer(const Time& time, Scheduler& scheduler, bool unscaledTimer = false);
    MonoTimer(const MonoTimer&) = delete;
    MonoTimer& operator=(const MonoTimer&) = delete;

    // Sent once each time a countdown reaches 0.
    Observable<Unit> Fired() const { return _fired.AsObservable(); }
    float TimerDuration() const { return _timerDuration; }  // seconds left; 0 or less when idle
    float Passed() const { return _passed; }                // seconds counted since AdWatched()

    bool UnscaledTimer() const { return _unscaledTimer; }
    float CurrentTime() const;       // seconds on the timer's clock
    float CurrentDeltaTime() const;  // seconds of this frame on the timer's clock

    // Raises the countdown to `duration` if that is longer (never shortens it) and makes sure
    // the per-frame routine runs.
    void SetDuration(float duration);
    // Restarts Passed from 0; the countdown is not touched.
    void AdWatched() { _passed = 0.0f; }
    // Focus lost or application paused (true): stop counting, keeping both values, so
    // background time doesn't count. Back (false): count on from where it stopped.
    void Paused(bool isPaused);
    // Takes focus and pause from the app's events (the runtime's PausedAsObservable) for as
    // long as the timer lives.
    void FollowPause(const Observable<bool>& paused);

private:
    Clock TimerClock() const { return _unscaledTimer ? Clock::Unscaled : Clock::Game; }
    Routine TimerRoutine();
    void CountDown();
    void StartRoutine();

    const Time& _time;
    Scheduler& _scheduler;
    bool _unscaledTimer;        // counts on the unscaled clock, ignoring the time scale
    Subject<Unit> _fired;
    float _timerDuration = 0.0f;  // seconds
    float _passed = 0.0f;         // seconds
    RoutineHandle _timerRoutine;  // the running per-frame routine, or nothing
    Lifetime _lifetime;           // declared last: ends first, before the fields its routine reads
};

}  // namespace cf
