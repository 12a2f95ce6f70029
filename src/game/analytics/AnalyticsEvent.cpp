/*
 * Gives each event kind a text label, with a fallback for values outside the enumeration.
 */
#include "game/analytics/AnalyticsEvent.h"

namespace cf {

const char* ToString(AnalyticsEventKind kind) {
    switch (kind) {
        case AnalyticsEventKind::Progression: return "progression";
        case AnalyticsEventKind::Design: return "design";
    }
    return "unknown";
}

}  // namespace cf
