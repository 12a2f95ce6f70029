/*
 * Screens the durations that waits are built from.
 */
#include "engine/loop/Deadline.h"

#include "engine/core/Log.h"

namespace cf::detail {

double CheckedSeconds(double seconds, const char* where) {
    // NaN fails this comparison too, so it reaches the warning.
    if (seconds >= 0.0) return seconds;
    Log::Warningf("{}: seconds must be 0 or more, got {}; using 0", where, seconds);
    return 0.0;
}

}  // namespace cf::detail
