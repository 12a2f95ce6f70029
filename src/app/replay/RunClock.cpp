/*
 * Gives the time of day as the last reading handed to Set plus the unscaled time passed since.
 * DeviceNow reads the device's own clock, and PartsFrom tells whether such a reading differs by
 * its zone offset or by more than TOLERANCE.
 */
#include "app/replay/RunClock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace cf {

using namespace std::chrono;

RunClock::RunClock(const Time& time, WallClockSample start) : _time(time) { Set(start); }

void RunClock::Set(WallClockSample reading) {
    _reading = reading;
    _readAt = _time.UnscaledTime();
}

milliseconds RunClock::Utc() const {
    // Whole milliseconds, rounded down: set at 2.0 s and asked at 3.2505 s, it adds 1250.
    const auto since = static_cast<std::int64_t>(std::floor((_time.UnscaledTime() - _readAt) * 1000.0));
    return milliseconds(_reading.UtcMilliseconds + since);
}

bool RunClock::PartsFrom(const WallClockSample& device) const {
    return device.OffsetSeconds != _reading.OffsetSeconds ||
           std::chrono::abs(milliseconds(device.UtcMilliseconds) - Utc()) > TOLERANCE;
}

system_clock::time_point RunClock::UtcNow() const { return system_clock::time_point(Utc()); }

// The offset is added beforehand, so the result holds local time.
GameDateTime RunClock::LocalNow() const { return GameDateTime(Utc() + seconds(_reading.OffsetSeconds)); }

WallClockSample RunClock::DeviceNow() {
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return {.UtcMilliseconds = duration_cast<milliseconds>(now.time_since_epoch()).count(),
            .OffsetSeconds = static_cast<std::int32_t>(local.tm_gmtoff)};
}

}  // namespace cf
