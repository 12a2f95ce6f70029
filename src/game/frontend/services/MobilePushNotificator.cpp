/*
 * Schedules the authored notifications through whichever notificator it was given, translating
 * them on the way. Without a notificator a mock takes its place, and without a text source the
 * keys serve as the texts, so Process needs no null checks.
 */
#include "game/frontend/services/MobilePushNotificator.h"

#include "game/frontend/services/MockPushNotificator.h"

namespace cf {

MobilePushNotificator::MobilePushNotificator(std::vector<PushNotificationData> authored,
                                             std::unique_ptr<IPushNotificator> notificator, TextSource texts)
    : notifications(std::move(authored)),
      _notificator(notificator ? std::move(notificator) : std::make_unique<MockPushNotificator>()),
      _texts(texts ? std::move(texts) : [](const std::string& key) { return key; }) {}

void MobilePushNotificator::Process() {
    _notificator->Init();
    // Clearing must come before the pushes, or it would cancel the new schedule too.
    _notificator->ClearAll();
    for (const PushNotificationData& entry : notifications)
        _notificator->Push(PushNotificationData{_texts(entry.Title), _texts(entry.Message), entry.hoursNotifyOffset});
}

}  // namespace cf
