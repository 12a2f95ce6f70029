/*
 * Turns each statistics call into one journal entry, with level and score as values and custom
 * attributes kept apart from them.
 */
#include "publisher/local/LocalTjManager.h"

namespace cf {

void LocalTjManager::TJCustomEvent(const std::string& eventId) {
    TJCustomEvent(eventId, {});
}

void LocalTjManager::TJCustomEvent(const std::string& eventId, const Zl::TjAttributes& attributes) {
    // Custom events have no values; object() gives an empty JSON object, where a default-made
    // value would be null.
    _journal.Append({RECEIVER, "custom", eventId, nlohmann::ordered_json::object(), attributes});
}

void LocalTjManager::StartLevel(const std::string& level) {
    _journal.Append({RECEIVER, "level", "StartLevel", {{"level", level}}, {}});
    // Tested because calling an empty std::function throws.
    if (_onLevelStart) _onLevelStart();
}

void LocalTjManager::FinishLevel(const std::string& level, const std::string& score) {
    _journal.Append({RECEIVER, "level", "FinishLevel", {{"level", level}, {"score", score}}, {}});
}

void LocalTjManager::FailLevel(const std::string& level, const std::string& score) {
    _journal.Append({RECEIVER, "level", "FailLevel", {{"level", level}, {"score", score}}, {}});
}

}  // namespace cf
