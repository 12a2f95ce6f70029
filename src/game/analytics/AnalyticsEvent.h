#pragma once

#include <string>

#include "publisher/PellHub.h"

namespace cf {

// Which analytics call of PellHub carried an event.
enum class AnalyticsEventKind {
    Progression,  // TrackProgressionEvent(status, name, score)
    Design,       // TrackDesignEvent(name, value)
};

const char* ToString(AnalyticsEventKind kind);

// One analytics event as the level analytics sent it to PellHub, for the event log.
struct AnalyticsEvent {
    AnalyticsEventKind Kind = AnalyticsEventKind::Design;
    std::string Name;                                        // "Level 3", "Level:Turn:Attack:3"
    float Value = 0.0f;                                      // design events
    ProgressionStatus Status = ProgressionStatus::Undefined; // progression events
    int Score = 0;                                           // progression events

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace cf
