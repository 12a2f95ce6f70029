#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/frontend/services/PushNotificationData.h"

namespace cf {

class LocalizationConfig;

// The authored notifications and what was wrong with them.
struct PushNotificationsLoad {
    std::vector<PushNotificationData> Notifications;  // Title and Message are language keys
    std::vector<std::string> Problems;                // "<file>: <JSON pointer>: <what>"
};

// Reads notifications.json of the content folder:
//   {"notifications": [{"title": KEY, "message": KEY, "hoursNotifyOffset": 24}, ...]}
// Both texts are keys of the language tables and must be in the default language's table (the
// localization check makes sure every other table has them too); the offset is a whole number of
// hours from 1 to MAX_HOURS. An entry with a problem is left out.
class PushNotificationsContent {
public:
    static constexpr const char* FILE = "notifications.json";
    static constexpr int MAX_HOURS = 24 * 365;

    PushNotificationsContent() = delete;

    static PushNotificationsLoad Load(const std::filesystem::path& contentDir, const LocalizationConfig& texts);
};

}  // namespace cf
