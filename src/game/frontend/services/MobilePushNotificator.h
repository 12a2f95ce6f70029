#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frontend/services/IPushNotificator.h"

namespace cf {

// The game's local notifications: the authored list, scheduled afresh by Process() on the
// platform's notificator. The authored titles and messages are language keys, turned into the
// run's language when they are scheduled.
//
// Lifetime: made by the composition root for the run; owns its notificator.
class MobilePushNotificator {
public:
    // The text of a language key in the run's language.
    using TextSource = std::function<std::string(const std::string& key)>;

    MobilePushNotificator(std::vector<PushNotificationData> authored, std::unique_ptr<IPushNotificator> notificator,
                          TextSource texts);

    // Registers the channel, cancels what was scheduled before, and schedules every authored
    // notification in order, each its offset from now.
    void Process();

    IPushNotificator& Notificator() { return *_notificator; }

    const std::string LargeIconName = "icon_large";
    const std::string SmallIconName = "icon_small";
    const std::vector<PushNotificationData> notifications;  // authored; Title and Message are keys

private:
    std::unique_ptr<IPushNotificator> _notificator;
    TextSource _texts;
};

}  // namespace cf
