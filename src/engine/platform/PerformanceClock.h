#pragma once

#include <cstdint>

namespace cf {

// Real elapsed time from SDL's high-resolution counter, for the window loop's frame deltas.
// Never used by game rules, which read the engine's Time. Works without SdlContext.
class PerformanceClock {
public:
    PerformanceClock();

    double Seconds() const;  // since construction
    // Seconds since the previous Lap() (or construction); starts the next lap.
    double Lap();

private:
    std::uint64_t _start;
    std::uint64_t _lastLap;
    double _secondsPerTick;
};

}  // namespace cf
