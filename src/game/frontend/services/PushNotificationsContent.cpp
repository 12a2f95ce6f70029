/*
 * Turns the notifications file into a list of entries and collects faults as text rather than
 * stopping at the first one. Load parses the file, takes the default language's table and gives
 * both to a reader that walks the array. The caller receives both lists, so a partly faulty file
 * still yields its good entries.
 */
#include "game/frontend/services/PushNotificationsContent.h"

#include <fmt/format.h>

#include "engine/json/JsonContentReader.h"
#include "game/frontend/localization/LocalizationConfig.h"

namespace cf {

namespace {

using json = nlohmann::json;

class NotificationsReader : public JsonContentReader {
public:
    // The reader keeps only a reference to the table, so the map must outlive it; Load holds it in
    // a local for that reason.
    NotificationsReader(const LanguageMap& keys, std::vector<std::string>& problems)
        : JsonContentReader(PushNotificationsContent::FILE, problems), _keys(keys) {}

    std::vector<PushNotificationData> ReadAll(const json& document) {
        std::vector<PushNotificationData> notifications;
        if (!IsObject(document, JsonPointer())) return notifications;
        CheckKnown(document, JsonPointer(), {"notifications"});
        const auto list = document.find("notifications");
        const JsonPointer at = JsonPointer() / "notifications";
        if (list == document.end() || !list->is_array()) {
            Problem(at, "must be a list of {\"title\", \"message\", \"hoursNotifyOffset\"} entries");
            return notifications;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            PushNotificationData entry;
            // The pointer carries the index in the file, which differs from the index in the
            // result once an earlier entry has been dropped.
            if (ReadEntry((*list)[i], at / i, entry)) notifications.push_back(std::move(entry));
        }
        return notifications;
    }

private:
    bool ReadEntry(const json& value, const JsonPointer& at, PushNotificationData& entry) {
        if (!IsObject(value, at)) return false;
        // The list of problems is shared by all entries, so an entry is judged by whether the
        // count grew: from 2 to 3 drops it, still 2 keeps it.
        const std::size_t before = ProblemCount();
        CheckKnown(value, at, {"title", "message", "hoursNotifyOffset"});
        ReadKey(value, "title", at, entry.Title);
        ReadKey(value, "message", at, entry.Message);
        // The range is tested only after a successful read: 1 and 8760 pass, 0 and 8761 are
        // reported.
        if (Read(value, "hoursNotifyOffset", entry.hoursNotifyOffset, at) &&
            (entry.hoursNotifyOffset < 1 || entry.hoursNotifyOffset > PushNotificationsContent::MAX_HOURS))
            Problem(at / "hoursNotifyOffset",
                    fmt::format("must be a whole number of hours from 1 to {}", PushNotificationsContent::MAX_HOURS));
        return ProblemCount() == before;
    }

    void ReadKey(const json& value, const char* name, const JsonPointer& at, std::string& key) {
        // A failed read ends here, so no table lookup is made for a text that was not obtained.
        if (!Read(value, name, key, at)) return;
        if (!_keys.Contains(key)) Problem(at / name, "'" + key + "' is not a key of the default language's table");
    }

    const LanguageMap& _keys;
};

}  // namespace

PushNotificationsLoad PushNotificationsContent::Load(const std::filesystem::path& contentDir,
                                                      const LocalizationConfig& texts) {
    PushNotificationsLoad result;
    JsonLoadResult loaded = JsonFile::Load(contentDir / FILE);
    if (!loaded) {
        result.Problems.push_back(loaded.Error);
        return result;
    }
    const LanguageMap keys = texts.GetDefaultMap();
    result.Notifications = NotificationsReader(keys, result.Problems).ReadAll(*loaded.Document);
    return result;
}

}  // namespace cf
