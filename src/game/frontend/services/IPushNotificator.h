#pragma once

#include "game/frontend/services/PushNotificationData.h"

namespace cf {

// The one channel every notification of the game goes on.
struct PushNotificationChannel {
    static constexpr const char* ID = "channel_id";
    static constexpr const char* NAME = "Default Channel";
    static constexpr const char* DESCRIPTION = "Generic notifications";
    static constexpr int IMPORTANCE = 3;  // the platform's default importance
};

// The device's local-notification service as the game uses it.
class IPushNotificator {
public:
    virtual ~IPushNotificator() = default;

    // Registers the notification channel.
    virtual void Init() = 0;
    // Schedules `data` to fire data.TimeSpan() from now, on the channel.
    virtual void Push(const PushNotificationData& data) = 0;
    // Cancels every notification the game scheduled earlier that has not fired yet.
    virtual void ClearAll() = 0;
};

}  // namespace cf
