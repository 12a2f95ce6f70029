#include "engine/loop/FixedStepClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace cf {
namespace {

// Sums of steps that should make a whole number of steps (1/60 + 1/60 + ...) may fall a hair
// short through rounding; this much counts as a full step.
constexpr double STEP_TOLERANCE = 1e-9;  // fraction of a step

}  // namespace

FixedStepClock::FixedStepClock(double step, int maxSteps) : _step(step), _maxSteps(maxSteps) {
    if (!(_step > 0.0)) {
        Log::Warningf("FixedStepClock: step must be above 0, got {}; using {}", step, Time::FixedStep);
        _step = Time::FixedStep;
    }
    if (_maxSteps < 1) {
        Log::Warningf("FixedStepClock: at least 1 step per frame is needed, got {}; using 1", maxSteps);
        _maxSteps = 1;
    }
}

int FixedStepClock::Accumulate(double realElapsed) {
    if (realElapsed > 0.0 && std::isfinite(realElapsed)) _carried += realElapsed;
    const double whole = std::floor(_carried / _step + STEP_TOLERANCE);
    const int steps = static_cast<int>(std::min(whole, static_cast<double>(_maxSteps)));
    // Surplus beyond the cap is dropped whole; the fraction of a step is kept.
    _carried = std::max(0.0, _carried - whole * _step);
    return steps;
}

}  // namespace cf
