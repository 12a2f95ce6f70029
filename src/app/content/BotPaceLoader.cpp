/*
 * Overlays the casual bot's pace from JSON onto built-in defaults. Loading from a path and parsing
 * from text differ only in how the document is obtained; both hand it to one reader, so the same
 * limits hold for both. That reader starts from default settings and replaces a field only after
 * its new value has passed the checks, so an early return at any point still gives usable
 * settings.
 */
#include "app/content/BotPaceLoader.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/json/JsonContentReader.h"

namespace cf {

namespace {

// `[shortest, longest]` within 0 to `max` seconds.
void ReadRange(JsonContentReader& reader, const nlohmann::json& object, std::string_view key, double max,
               SecondsRange& out, const JsonPointer& at) {
    // Read into a local list so that `out` changes only once both ends have passed. For
    // reactionSeconds, [1, 40] is reported because 40 is over the limit of 30, and the built-in
    // 1.0 to 2.5 stays.
    std::vector<double> pair;
    if (!reader.Read(object, key, pair, at, false)) return;
    const JsonPointer field = at / std::string(key);
    if (pair.size() != 2) {
        reader.Problem(field, "must be [shortest, longest]");
        return;
    }
    for (double seconds : pair) {
        if (!(std::isfinite(seconds) && seconds >= 0.0 && seconds <= max)) {
            reader.Problem(field, fmt::format("must be from 0 to {} seconds", max));
            return;
        }
    }
    // Equal ends are fine: [2, 2] is a fixed delay of two seconds.
    if (pair[1] < pair[0]) {
        reader.Problem(field, "the longest must not be shorter than the shortest");
        return;
    }
    out = {pair[0], pair[1]};
}

// Both bounds are inclusive. `range` is only the wording of the message, so a caller that changes
// min or max must change that text as well.
void ReadNumber(JsonContentReader& reader, const nlohmann::json& object, std::string_view key, double min, double max,
                std::string_view range, double& out, const JsonPointer& at) {
    double value = out;
    if (!reader.Read(object, key, value, at, false)) return;
    if (std::isfinite(value) && value >= min && value <= max)
        out = value;
    else
        reader.Problem(at / std::string(key), "must be " + std::string(range));
}

// Takes the document by value, which keeps the reader and root borrowed from it alive for the
// whole function. An empty optional means there is nothing to read, and the defaults are returned.
BotPaceSettings Read(std::optional<JsonContentDocument> opened) {
    BotPaceSettings settings;
    if (!opened) return settings;
    JsonContentReader& reader = opened->Reader;
    const nlohmann::json& document = opened->Root;
    reader.CheckKnown(document, JsonPointer(), {"casual"});
    const auto casual = document.find("casual");
    // Leaving out "casual" is no problem; the built-in pace stands.
    if (casual == document.end()) return settings;
    const JsonPointer at = JsonPointer() / "casual";
    if (!reader.IsObject(*casual, at)) return settings;
    reader.CheckKnown(*casual, at,
                      {"reactionSeconds", "secondsBetweenOrders", "lookSeconds", "weakerChoiceChance", "missedThreatChance"});
    // A reference, so the reads below write straight into the settings that are returned.
    CasualBotPace& pace = settings.Casual;
    ReadRange(reader, *casual, "reactionSeconds", BotPaceLoader::MAX_REACTION_SECONDS, pace.Reaction, at);
    ReadRange(reader, *casual, "secondsBetweenOrders", BotPaceLoader::MAX_SECONDS_BETWEEN_ORDERS, pace.BetweenOrders, at);
    ReadNumber(reader, *casual, "lookSeconds", BotPaceLoader::MIN_LOOK_SECONDS, BotPaceLoader::MAX_LOOK_SECONDS,
               "from 0.1 to 30 seconds", pace.LookSeconds, at);
    ReadNumber(reader, *casual, "weakerChoiceChance", 0.0, 1.0, "from 0 to 1", pace.WeakerChoiceChance, at);
    ReadNumber(reader, *casual, "missedThreatChance", 0.0, 1.0, "from 0 to 1", pace.MissedThreatChance, at);
    return settings;
}

}  // namespace

BotPaceSettings BotPaceLoader::Load(const std::filesystem::path& path, std::vector<std::string>& problems) {
    return Read(JsonContentDocument::Open(path, problems));
}

BotPaceSettings BotPaceLoader::Parse(std::string_view text, std::string_view name, std::vector<std::string>& problems) {
    return Read(JsonContentDocument::Parse(text, name, problems));
}

}  // namespace cf
