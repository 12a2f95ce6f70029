/*
 * Turns a progression status into its fixed English name, with "Unknown" for a value outside the
 * enum.
 */
#include "publisher/PellHub.h"

namespace cf {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Undefined: return "Undefined";
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Unknown";
}

}  // namespace cf
