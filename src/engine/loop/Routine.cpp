/*
 * Connects coroutine frames to the record of the started routine. A wait stores its handle,
 * condition and deadline in that record; awaiting another routine passes the record inward, and
 * the continuation later brings control back out.
 */
#include "engine/loop/Routine.h"

#include "engine/loop/LoopFailure.h"
#include "engine/loop/RoutineRecord.h"

namespace cf {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // The continuation is set only when a routine is awaited, so without one nobody could receive
    // the exception.
    if (_continuation)
        _failure = std::current_exception();
    else
        detail::LogFailure("A routine threw and ended", std::current_exception());
}

NestedRoutine::~NestedRoutine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> NestedRoutine::await_suspend(Routine::Handle outer) noexcept {
    auto& inner = _handle.promise();
    // Must be set before the inner body runs: its first wait dereferences the record.
    inner._record = outer.promise()._record;
    inner._continuation = outer;
    return _handle;  // runs the inner routine now, in place of the outer one
}

void NestedRoutine::await_resume() const {
    // The handle is null when an empty Routine was awaited, which never suspends.
    if (_handle && _handle.promise()._failure) std::rethrow_exception(_handle.promise()._failure);
}

void RoutineWait::await_suspend(Routine::Handle routine) {
    detail::RoutineRecord& record = *routine.promise().Record();
    const Time& time = *record.time;
    // This is the innermost frame, so resuming it continues at the wait itself, not in an outer
    // routine.
    record.waiting = routine;
    record.condition = std::move(_condition);
    switch (_kind) {
        case Kind::Seconds: record.deadline = detail::Deadline::After(time, _clock, _seconds); break;
        case Kind::NextFrame:
        // Sharing this deadline keeps the condition from being tested in the frame that began the
        // wait.
        case Kind::Until: record.deadline = detail::Deadline::NextFrame(time); break;
    }
}

RoutineWait WaitSeconds(double seconds) { return Wait(Clock::Game, seconds); }

RoutineWait WaitSecondsUnscaled(double seconds) { return Wait(Clock::Unscaled, seconds); }

RoutineWait Wait(Clock clock, double seconds) {
    return RoutineWait(RoutineWait::Kind::Seconds, clock, detail::CheckedSeconds(seconds, "Wait"), nullptr);
}

RoutineWait NextFrame() { return RoutineWait(RoutineWait::Kind::NextFrame, Clock::Game, 0.0, nullptr); }

RoutineWait WaitUntil(std::function<bool()> condition) {
    // Calling an empty std::function throws; this substitute holds at its first test.
    if (!condition) condition = [] { return true; };
    return RoutineWait(RoutineWait::Kind::Until, Clock::Game, 0.0, std::move(condition));
}

}  // namespace cf
