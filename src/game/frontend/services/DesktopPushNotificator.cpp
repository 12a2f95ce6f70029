/*
 * Keeps notifications in memory and shows each one when its time comes. Push files an entry by its
 * due time, soonest first, so Update only has to look at the front of the list. Whatever is still
 * pending when this object goes is never shown.
 */
#include "game/frontend/services/DesktopPushNotificator.h"

#include <algorithm>

#include "engine/loop/UpdateList.h"

namespace cf {

namespace {

// The platform's importance levels: 1 and 2 are the quiet ones, 4 and 5 the urgent ones.
NotificationUrgency UrgencyOf(int importance) {
    if (importance <= 2) return NotificationUrgency::Low;
    if (importance >= 4) return NotificationUrgency::Critical;
    return NotificationUrgency::Normal;
}

}  // namespace

DesktopPushNotificator::DesktopPushNotificator(const DesktopPushNotificatorParts& parts)
    : _service(parts.Service), _utcNow(parts.UtcNow), _update(parts.Updates.Add([this](const Time&) { Update(); })) {}

// The desktop has no channels; the channel's importance becomes the notifications' urgency.
void DesktopPushNotificator::Init() { _urgency = UrgencyOf(PushNotificationChannel::IMPORTANCE); }

void DesktopPushNotificator::Push(const PushNotificationData& data) {
    Scheduled entry{_utcNow() + data.TimeSpan(), data};
    // upper_bound places the entry behind those with the same due time, so equal ones are shown in
    // the order they were pushed.
    const auto after = std::upper_bound(_pending.begin(), _pending.end(), entry.Due,
                                        [](auto due, const Scheduled& pending) { return due < pending.Due; });
    _pending.insert(after, std::move(entry));
}

void DesktopPushNotificator::ClearAll() { _pending.clear(); }

void DesktopPushNotificator::Update() {
    if (_pending.empty()) return;
    const auto now = _utcNow();
    // After a long pause, one update shows everything that came due meanwhile.
    while (!_pending.empty() && _pending.front().Due <= now) {
        // Taken out of the list before Show is called, so the list no longer holds it should that
        // call lead back to Push or ClearAll.
        const Scheduled entry = std::move(_pending.front());
        _pending.erase(_pending.begin());
        _service.Show(entry.Data.Title, entry.Data.Message, _urgency);
    }
}

}  // namespace cf
