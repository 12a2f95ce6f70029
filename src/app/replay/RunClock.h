#pragma once

#include <chrono>

#include "app/replay/ReplayRecording.h"
#include "game/flow/GameDateTime.h"

namespace cf {

class Time;

// The wall clock as the rules see it in a recorded or replayed run: one reading of the device's
// clock, moved on by the run's own unscaled time. The recorder takes a new reading whenever the
// device's clock parts from it by more than a second (a stall, a sleep, the clock set by hand)
// or the time zone changes, and writes it down; a replay takes the readings at the same frames.
// So the offline earnings, the last session and the day's reset reckon alike in both.
//
// Lifetime: the Time must outlive it; the clocks handed out refer to it and must not outlive it.
class RunClock {
public:
    static constexpr std::chrono::milliseconds TOLERANCE{1000};

    RunClock(const Time& time, WallClockSample start);

    void Set(WallClockSample reading);
    bool PartsFrom(const WallClockSample& device) const;

    std::chrono::system_clock::time_point UtcNow() const;
    GameDateTime LocalNow() const;

    // The device's clock now.
    static WallClockSample DeviceNow();

private:
    std::chrono::milliseconds Utc() const;

    const Time& _time;
    WallClockSample _reading;
    double _readAt = 0.0;  // the run's unscaled seconds when it was read
};

}  // namespace cf
