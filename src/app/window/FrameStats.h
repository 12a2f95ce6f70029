#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cf {

// Frame times of a run, in milliseconds: the update part of each drawn frame (every step since
// the previous drawn frame, from the first per-frame callback to the drawing), the drawing, and
// the two together. Reported as the median and the 95th percentile.
class FrameStats {
public:
    struct Percentiles {
        double Median = 0.0;
        double P95 = 0.0;
    };

    // The first per-frame callback of a step began at `seconds` (a performance clock).
    void StepStarted(double seconds);
    // The drawing began and ended; closes the frame.
    void Drawn(double drawStart, double drawEnd);

    std::size_t Frames() const { return _draw.size(); }
    Percentiles Update() const { return Of(_update); }
    Percentiles Draw() const { return Of(_draw); }
    Percentiles Frame() const { return Of(_frame); }

    // "frame stats over 600 frames: update median 1.20 ms p95 1.80 ms; draw ...; frame ..."
    std::string Report() const;

    // The value below which `fraction` of the samples lie (nearest rank); 0 without samples.
    static double Percentile(std::vector<double> samples, double fraction);

private:
    static Percentiles Of(const std::vector<double>& samples);

    std::vector<double> _update;
    std::vector<double> _draw;
    std::vector<double> _frame;
    double _stepStart = 0.0;
    double _pendingUpdate = 0.0;  // seconds of steps not drawn yet
    bool _inStep = false;
};

}  // namespace cf
