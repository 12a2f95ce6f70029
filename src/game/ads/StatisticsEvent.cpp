/*
 * Gives each statistics call a fixed text for the event log; a value outside the enumeration falls
 * through to "unknown".
 */
#include "game/ads/StatisticsEvent.h"

namespace cf {

const char* ToString(StatisticsCall call) {
    switch (call) {
        case StatisticsCall::CustomEvent: return "TJCustomEvent";
        case StatisticsCall::StartLevel: return "StartLevel";
        case StatisticsCall::FinishLevel: return "FinishLevel";
        case StatisticsCall::FailLevel: return "FailLevel";
    }
    return "unknown";
}

}  // namespace cf
