#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/loop/LoopFailure.h"

namespace cf {
namespace {

int ClockRank(const detail::Deadline& deadline) {
    if (deadline.nextFrame) return 0;
    return deadline.clock == Clock::Game ? 1 : 2;
}

}  // namespace

Scheduler::~Scheduler() {
    _closing = true;
    // By index: a routine's local destructors may stop other routines or cancel timers.
    for (std::size_t i = 0; i < _routines.size(); ++i) _routines[i]->Stop();
    for (std::size_t i = 0; i < _timers.size(); ++i) _timers[i]->Cancel();
}

Disposable Scheduler::After(Clock clock, double seconds, std::function<void()> action) {
    seconds = detail::CheckedSeconds(seconds, "Scheduler.After");
    return AddTimer({detail::Deadline::After(_time, clock, seconds)}, std::move(action));
}

Disposable Scheduler::Every(Clock clock, double period, std::function<void()> action) {
    if (!(period > 0.0)) {
        Log::Warningf("Scheduler.Every: period must be above 0, got {}; firing every frame", period);
        return AddTimer({detail::Deadline::NextFrame(_time), 0.0, true}, std::move(action));
    }
    return AddTimer({detail::Deadline::After(_time, clock, period), period, true}, std::move(action));
}

Disposable Scheduler::NextFrame(std::function<void()> action) {
    return AddTimer({detail::Deadline::NextFrame(_time)}, std::move(action));
}

Disposable Scheduler::AddTimer(TimerState state, TimerAction action) {
    if (!action || _closing) return {};
    state.order = _nextOrder++;
    auto timer = std::make_shared<Timer>(std::move(action), state);
    _timers.push_back(timer);
    return detail::CancelHandle(timer);
}

Disposable Scheduler::Start(Routine routine) {
    return Disposable([handle = RoutineHandle(Launch(std::move(routine)))]() mutable { handle.Stop(); });
}

RoutineHandle Scheduler::Start(Lifetime& owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    RoutineHandle handle(Launch(std::move(routine)));
    owner.Add(Disposable([handle]() mutable { handle.Stop(); }));
    return handle;
}

std::shared_ptr<detail::RoutineRecord> Scheduler::Launch(Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame || _closing) {
        if (frame) frame.destroy();
        return {};
    }
    auto record = std::make_shared<detail::RoutineRecord>();
    record->time = &_time;
    record->root = frame;
    record->waiting = frame;
    frame.promise()._record = record.get();
    _routines.push_back(record);
    Resume(*record);
    return record;
}

void Scheduler::Advance() {
    if (_advancing) {
        Log::Error("Scheduler.Advance called from inside a timer or routine; ignored");
        return;
    }
    _advancing = true;
    const bool gameClockRuns = _time.TimeScale() > 0.0f;
    const std::size_t routineCount = _routines.size();
    FireDueTimers(gameClockRuns);
    ResumeReadyRoutines(routineCount, gameClockRuns);
    _advancing = false;
    DropFinished();
}

void Scheduler::FireDueTimers(bool gameClockRuns) {
    _due.clear();
    for (auto& timer : _timers)
        if (timer->active && timer->state.deadline.Reached(_time, gameClockRuns)) _due.push_back(timer.get());
    std::sort(_due.begin(), _due.end(), [](const Timer* a, const Timer* b) {
        const auto& x = a->state;
        const auto& y = b->state;
        return std::tuple(ClockRank(x.deadline), x.deadline.at, x.order) < std::tuple(ClockRank(y.deadline), y.deadline.at, y.order);
    });
    // The records stay owned by _timers until DropFinished, so these pointers stay valid even
    // when a callback cancels timers or adds new ones.
    for (Timer* timer : _due)
        if (timer->active) Fire(*timer);
}

void Scheduler::Fire(Timer& timer) {
    auto& state = timer.state;
    if (!state.repeats) {
        timer.CallOnce("A timer callback threw");
        return;
    }
    if (state.period > 0.0) {
        // Next due time on the grid of its phase, past now: missed ticks are dropped.
        const double now = _time.Now(state.deadline.clock);
        state.deadline.at += state.period;
        if (state.deadline.at <= now + detail::Deadline::TOLERANCE) {
            const double behind = now + detail::Deadline::TOLERANCE - state.deadline.at;
            state.deadline.at += (std::floor(behind / state.period) + 1.0) * state.period;
        }
    } else {
        state.deadline.frame = _time.FrameCount();
    }
    timer.Call("A timer callback threw");
}

void Scheduler::ResumeReadyRoutines(std::size_t count, bool gameClockRuns) {
    // By index up to the count at the start of Advance: routines started meanwhile wait for
    // the next frame, and the vector may grow while we walk.
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineRecord& routine = *_routines[i];
        if (!routine.IsOver() && WaitIsOver(routine, gameClockRuns)) Resume(routine);
    }
}

bool Scheduler::WaitIsOver(detail::RoutineRecord& routine, bool gameClockRuns) {
    if (!routine.deadline.Reached(_time, gameClockRuns)) return false;
    if (!routine.condition) return true;
    // Moved out while it runs: the condition may stop this routine, which drops the condition.
    auto condition = std::move(routine.condition);
    routine.condition = nullptr;
    bool holds = false;
    try {
        holds = condition();
    } catch (...) {
        detail::LogFailure("A routine's wait condition threw; the routine ends", std::current_exception());
        routine.Stop();
        return false;
    }
    if (!holds && !routine.IsOver()) routine.condition = std::move(condition);
    return holds && !routine.IsOver();
}

void Scheduler::Resume(detail::RoutineRecord& routine) {
    auto frame = routine.waiting;
    routine.waiting = nullptr;
    routine.running = true;
    frame.resume();
    routine.running = false;
    // Either it suspended at a wait (which set `waiting`), or the outermost frame finished.
    if (routine.stopRequested || routine.root.done()) routine.DestroyFrames();
}

void Scheduler::DropFinished() {
    // Dropped records hold no user code any more (cancelled actions and finished frames are
    // released when they end), so erasing them cannot call back into the scheduler.
    std::erase_if(_timers, [](const auto& timer) { return !timer->active; });
    std::erase_if(_routines, [](const auto& routine) { return routine->IsOver(); });
}

std::size_t Scheduler::TimerCount() const {
    return static_cast<std::size_t>(std::count_if(_timers.begin(), _timers.end(), [](const auto& timer) { return timer->active; }));
}

std::size_t Scheduler::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(), [](const auto& routine) { return !routine->IsOver(); }));
}

}  // namespace cf
