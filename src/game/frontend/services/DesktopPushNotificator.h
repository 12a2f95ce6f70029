#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/platform/DesktopNotifications.h"
#include "game/frontend/services/IPushNotificator.h"

namespace cf {

class UpdateList;

// What the desktop's notifications are scheduled with; each must outlive the notificator.
struct DesktopPushNotificatorParts {
    UpdateList& Updates;
    IDesktopNotifications& Service;
    // The current UTC time: the device's clock, which the schedule follows.
    std::function<std::chrono::system_clock::time_point()> UtcNow = [] { return std::chrono::system_clock::now(); };
};

// Local notifications on a desktop: the desktop's notification service shows a notification
// only at once, so the schedule is kept here and each notification is handed over in the first
// frame at or after its time, in time order (those of one time in the order pushed). The
// desktop can't fire them once the game has quit: what is still due then is dropped.
//
// Lifetime: made by the composition root; its per-frame check ends with it.
class DesktopPushNotificator final : public IPushNotificator {
public:
    struct Scheduled {
        std::chrono::system_clock::time_point Due;
        PushNotificationData Data;
    };

    explicit DesktopPushNotificator(const DesktopPushNotificatorParts& parts);
    DesktopPushNotificator(const DesktopPushNotificator&) = delete;
    DesktopPushNotificator& operator=(const DesktopPushNotificator&) = delete;

    void Init() override;
    void Push(const PushNotificationData& data) override;
    void ClearAll() override;

    // What waits to be shown, earliest first.
    const std::vector<Scheduled>& Pending() const { return _pending; }

private:
    void Update();

    IDesktopNotifications& _service;
    std::function<std::chrono::system_clock::time_point()> _utcNow;
    NotificationUrgency _urgency = NotificationUrgency::Normal;
    std::vector<Scheduled> _pending;  // by due time, stable
    Disposable _update;
};

}  // namespace cf
