#pragma once

#include <string>

#include "publisher/zl/TjManager.h"

namespace cf {

// Which call of the publisher's statistics manager carried an event.
enum class StatisticsCall {
    CustomEvent,  // TJCustomEvent(eventId[, attributes])
    StartLevel,
    FinishLevel,
    FailLevel,
};

const char* ToString(StatisticsCall call);

// One statistics event as the facade sent it, for the event log.
struct StatisticsEvent {
    StatisticsCall Call = StatisticsCall::CustomEvent;
    std::string EventId;          // the custom event's id; empty for the level calls
    Zl::TjAttributes Attributes;  // as sent; the level calls carry "level" (and "score") here

    friend bool operator==(const StatisticsEvent&, const StatisticsEvent&) = default;
};

}  // namespace cf
