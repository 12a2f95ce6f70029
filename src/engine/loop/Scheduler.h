#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/loop/CallbackRecord.h"
#include "engine/loop/Deadline.h"
#include "engine/loop/Routine.h"
#include "engine/loop/RoutineHandle.h"
#include "engine/loop/RoutineRecord.h"

namespace cf {

// The timers and routines of one run, advanced once per frame by the frame loop. Owned by the
// runtime and handed by reference to whoever schedules work; it reads the run's Time, which
// must outlive it.
//
// Every timer and routine follows one clock. Game-clock timers and waits are not tested while
// the time scale is 0, so they stand still with the game; unscaled ones run on. Expiry is
// tested once per frame, in Advance: a timer fires at most once per frame.
//
// Order inside Advance:
//   1. timers that were due when Advance began: next-frame calls, then game-clock timers, then
//      unscaled ones; within each group by due time, then in creation order;
//   2. routines whose wait is over, in start order.
// Anything scheduled or started during Advance is tested from the next Advance on (a routine
// started during Advance still runs its first step at once, as Start always does).
//
// Lifetimes: timers return a Disposable that cancels them; routines are stopped by their
// Disposable or by the end of the Lifetime they were started on. Tie each to its owner. When
// the scheduler is destroyed, every routine frame still alive is destroyed and no timer fires
// again; handles left over then do nothing.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // A one-shot timer (a delayed call): `action` runs once, in the first Advance at which
    // `seconds` have passed on `clock`, and never in the frame it was made in. With 0 seconds
    // that is the next frame's Advance. Negative counts as 0.
    Disposable After(Clock clock, double seconds, std::function<void()> action);

    // A repeating timer: fires every `period` seconds of `clock`, first `period` from now. It
    // keeps its phase: the next due time is the previous one plus the period, never "now plus
    // the period". When a frame covers more than one period (a period shorter than a frame),
    // it still fires once; the missed ticks are dropped and the next one stays on the grid of
    // its phase. A period of 0 or less fires every frame, with a warning.
    Disposable Every(Clock clock, double period, std::function<void()> action);

    // Runs `action` once, at the next frame's Advance, whatever the time scale.
    Disposable NextFrame(std::function<void()> action);

    // Starts `routine`: it runs at once up to its first wait, then is resumed from Advance.
    // Disposing the result stops it: its frame is destroyed at once (its locals' destructors
    // run) and it never resumes. Stopped from inside itself, it is destroyed at its next wait.
    // A routine that ends cleans itself up; the handle then does nothing.
    Disposable Start(Routine routine);

    // Starts `routine` tied to `owner`: it stops when the owner's lifetime ends. The returned
    // handle can stop it earlier and tell whether it still runs. On an owner that has already
    // ended, the routine does not run at all.
    RoutineHandle Start(Lifetime& owner, Routine routine);

    // Fires the due timers and resumes the routines whose wait is over. Once per frame, after
    // the frame's Time::BeginFrame; a nested call is refused.
    void Advance();

    const Time& Clocks() const { return _time; }
    std::size_t TimerCount() const;    // live timers
    std::size_t RoutineCount() const;  // live routines

private:
    struct TimerState {
        detail::Deadline deadline;
        double period = 0.0;      // seconds between firings; 0 for a one-shot
        bool repeats = false;
        std::uint64_t order = 0;  // creation order, breaks ties between equal due times
    };
    using TimerAction = std::function<void()>;
    struct Timer : detail::CallbackRecord<TimerAction> {
        Timer(TimerAction fn, TimerState timerState) : CallbackRecord(std::move(fn)), state(timerState) {}
        TimerState state;
    };

    Disposable AddTimer(TimerState state, TimerAction action);
    void FireDueTimers(bool gameClockRuns);
    void Fire(Timer& timer);
    void ResumeReadyRoutines(std::size_t count, bool gameClockRuns);
    bool WaitIsOver(detail::RoutineRecord& routine, bool gameClockRuns);
    void Resume(detail::RoutineRecord& routine);
    std::shared_ptr<detail::RoutineRecord> Launch(Routine routine);
    void DropFinished();

    const Time& _time;
    std::vector<std::shared_ptr<Timer>> _timers;  // in creation order
    std::vector<Timer*> _due;                      // scratch list of one Advance, reused
    std::vector<std::shared_ptr<detail::RoutineRecord>> _routines;  // in start order
    std::uint64_t _nextOrder = 0;
    bool _advancing = false;
    bool _closing = false;  // in the destructor: nothing new is accepted
};

}  // namespace cf
