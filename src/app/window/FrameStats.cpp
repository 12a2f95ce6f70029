/*
 * Collects the times of drawn frames from clock readings the caller passes in, in seconds, and
 * reports them in milliseconds. StepStarted opens a step and Drawn closes the frame; Drawn without
 * an open step is ignored.
 */
#include "app/window/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace cf {

void FrameStats::StepStarted(double seconds) {
    // A step that ended without drawing (a catch-up step) still counts towards the next frame.
    if (_inStep) _pendingUpdate += seconds - _stepStart;
    _stepStart = seconds;
    _inStep = true;
}

void FrameStats::Drawn(double drawStart, double drawEnd) {
    if (!_inStep) return;
    // Steps begun at 0.000 and 0.004 with drawing from 0.010 give 0.004 pending plus 0.006, so an
    // update of 10 ms.
    const double update = _pendingUpdate + (drawStart - _stepStart);
    const double draw = drawEnd - drawStart;
    _update.push_back(update * 1000.0);
    _draw.push_back(draw * 1000.0);
    _frame.push_back((update + draw) * 1000.0);
    _pendingUpdate = 0.0;
    _inStep = false;
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    // Of 10 samples, 0.95 gives 9.5, rounded up to rank 10, index 9; 0.5 gives index 4. The clamp
    // keeps rank 0 from wrapping below zero.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, samples.size()) - 1;
    // Partial sorting reorders the vector, which is why it is taken by value.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

FrameStats::Percentiles FrameStats::Of(const std::vector<double>& samples) {
    return {Percentile(samples, 0.5), Percentile(samples, 0.95)};
}

std::string FrameStats::Report() const {
    const auto part = [](const char* name, Percentiles p) {
        return fmt::format("{} median {:.2f} ms p95 {:.2f} ms", name, p.Median, p.P95);
    };
    return fmt::format("frame stats over {} frames: {}; {}; {}", Frames(), part("update", Update()), part("draw", Draw()),
                       part("frame", Frame()));
}

}  // namespace cf
