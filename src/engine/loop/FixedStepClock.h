#pragma once

#include "engine/core/Time.h"

namespace cf {

// Turns real elapsed time into a number of fixed logic steps, so the window and headless runs
// step the game alike. Leftover time below one step is carried to the next call. After a stall
// it takes at most `maxSteps` steps and drops the surplus, so the game slows down instead of
// trying to catch up in a burst.
class FixedStepClock {
public:
    static constexpr int DEFAULT_MAX_STEPS = 5;  // steps per real frame at most

    explicit FixedStepClock(double step = Time::FixedStep, int maxSteps = DEFAULT_MAX_STEPS);

    // Adds `realElapsed` seconds (negative or NaN counts as 0) and returns how many steps of
    // Step() seconds to take now.
    int Accumulate(double realElapsed);
    // The next Accumulate takes one step more than the time gives: a run's first frame is then
    // drawn at once rather than a step's time after the start.
    void OweStep() { _carried += _step; }

    double Step() const { return _step; }
    double Carried() const { return _carried; }  // seconds kept for the next call, below Step()

private:
    double _step;
    int _maxSteps;
    double _carried = 0.0;
};

}  // namespace cf
