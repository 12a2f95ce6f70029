#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace cf {

namespace detail {
struct RoutineRecord;
}

class RoutineWait;

// A routine: a coroutine that reads as a list of steps with waits between them, run by a
// Scheduler. Write it as a function returning Routine that uses co_await on the waits below
// (WaitSeconds, WaitSecondsUnscaled, Wait, NextFrame, WaitUntil) or on another Routine, which
// then runs to its end inside this one.
//
// Nothing runs until it is started (Scheduler::Start) or awaited. The Routine object owns the
// coroutine frame until then; a Routine that is dropped unstarted never runs. Once started, the
// scheduler owns the frame and destroys it when the routine ends or is stopped.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the frame over to its new owner (the scheduler); this object is empty afterwards.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// Runs an awaited Routine inside the routine that awaits it; owns the inner frame, so
// stopping the outer routine destroys the inner one too. An exception that escapes the inner
// routine is thrown on in the outer one.
class NestedRoutine {
public:
    explicit NestedRoutine(Routine inner) : _handle(inner.Release()) {}
    NestedRoutine(const NestedRoutine&) = delete;
    NestedRoutine& operator=(const NestedRoutine&) = delete;
    ~NestedRoutine();

    bool await_ready() const noexcept { return !_handle; }
    std::coroutine_handle<> await_suspend(Routine::Handle outer) noexcept;
    void await_resume() const;

private:
    Routine::Handle _handle;  // owned
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct ToContinuation {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                auto next = finished.promise()._continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        return ToContinuation{};
    }
    void return_void() noexcept {}
    // An outermost routine logs the exception and ends; an awaited one hands it to its awaiter.
    void unhandled_exception() noexcept;

    // Only the engine's waits and other routines can be awaited, so every suspension is one
    // the scheduler knows how to end.
    RoutineWait await_transform(RoutineWait wait) noexcept;
    NestedRoutine await_transform(Routine&& inner) noexcept { return NestedRoutine(std::move(inner)); }

    detail::RoutineRecord* Record() const { return _record; }

private:
    friend class NestedRoutine;
    friend class Scheduler;

    detail::RoutineRecord* _record = nullptr;  // the started routine this frame runs for
    std::coroutine_handle<> _continuation;     // the awaiting routine, when nested
    std::exception_ptr _failure;               // escaped a nested routine; thrown on in the awaiter
};

// What a routine waits for at one co_await. Made by the functions below; the scheduler tests it
// once per frame and resumes the routine in the first frame in which it is over.
class RoutineWait {
public:
    enum class Kind {
        NextFrame,  // over at the next frame
        Seconds,    // over once `seconds` have passed on `clock`
        Until,      // over in the first later frame in which `condition` returns true
    };

    RoutineWait(Kind kind, Clock clock, double seconds, std::function<bool()> condition)
        : _kind(kind), _clock(clock), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    Kind _kind;
    Clock _clock;
    double _seconds;  // on _clock, for Seconds
    std::function<bool()> _condition;
};

inline RoutineWait Routine::promise_type::await_transform(RoutineWait wait) noexcept { return wait; }

// `seconds` of game time: stands still while the time scale is 0. Negative counts as 0.
RoutineWait WaitSeconds(double seconds);
// `seconds` of real time: runs on while the game is paused.
RoutineWait WaitSecondsUnscaled(double seconds);
RoutineWait Wait(Clock clock, double seconds);
// Resumes at the next frame, whatever the time scale.
RoutineWait NextFrame();
// Tests `condition` once per frame, from the next frame on (also while the time scale is 0),
// and resumes in the first frame in which it holds. A condition that throws ends the routine.
RoutineWait WaitUntil(std::function<bool()> condition);

}  // namespace cf
