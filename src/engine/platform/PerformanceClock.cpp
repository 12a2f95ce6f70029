/*
 * Keeps raw counter ticks as integers and converts only differences to seconds, with a factor
 * fixed at construction.
 */
#include "engine/platform/PerformanceClock.h"

#include <SDL.h>

namespace cf {

PerformanceClock::PerformanceClock()
    : _start(SDL_GetPerformanceCounter()),
      _lastLap(_start),
      _secondsPerTick(1.0 / static_cast<double>(SDL_GetPerformanceFrequency())) {}

double PerformanceClock::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - _start) * _secondsPerTick;
}

double PerformanceClock::Lap() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - _lastLap) * _secondsPerTick;
    // Reuses the reading behind the result, so no time is lost between laps.
    _lastLap = now;
    return seconds;
}

}  // namespace cf
