#pragma once

#include <chrono>
#include <string>

namespace cf {

// One local notification: its two texts and how long after scheduling it fires.
struct PushNotificationData {
    std::string Title;
    std::string Message;
    int hoursNotifyOffset = 0;  // whole hours after it is scheduled

    std::chrono::hours TimeSpan() const { return std::chrono::hours(hoursNotifyOffset); }

    bool operator==(const PushNotificationData&) const = default;
};

}  // namespace cf
