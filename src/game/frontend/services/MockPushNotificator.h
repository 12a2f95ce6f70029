#pragma once

#include "game/frontend/services/IPushNotificator.h"

namespace cf {

// Where there are no notifications (headless runs): every operation does nothing.
class MockPushNotificator final : public IPushNotificator {
public:
    void Init() override {}
    void Push(const PushNotificationData&) override {}
    void ClearAll() override {}
};

}  // namespace cf
