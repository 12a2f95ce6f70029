#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace cf::detail {

// When a timer or a routine's wait is over: either at the first frame after `frame`, or once
// `clock` has reached `at`, but never in `frame` itself: what is made in a frame starts
// counting on the next. Shared by timers and routine waits so both count time alike.
struct Deadline {
    // Times this close to the due time count as reached, so that frame steps that add up to the
    // due time (0.05 + 0.05 + ...) are not a frame late through rounding.
    static constexpr double TOLERANCE = 1e-9;  // seconds

    bool nextFrame = false;     // true: over at the first frame after `frame`, on no clock
    Clock clock = Clock::Game;  // the clock `at` is measured on
    double at = 0.0;            // seconds on `clock`
    std::uint64_t frame = 0;    // the frame in which the wait began

    static Deadline NextFrame(const Time& time) { return {true, Clock::Game, 0.0, time.FrameCount()}; }
    static Deadline After(const Time& time, Clock clock, double seconds) {
        return {false, clock, time.Now(clock) + seconds, time.FrameCount()};
    }

    // `gameClockRuns` is false while the time scale is 0: game-clock deadlines are then not tested.
    bool Reached(const Time& time, bool gameClockRuns) const {
        if (time.FrameCount() <= frame) return false;
        if (nextFrame) return true;
        if (clock == Clock::Game && !gameClockRuns) return false;
        return time.Now(clock) + TOLERANCE >= at;
    }
};

// Negative or NaN durations are taken as 0, with a warning naming `where`.
double CheckedSeconds(double seconds, const char* where);

}  // namespace cf::detail
