/*
 * Turns two JSON balance files into config objects: upgrade levels with the cards that show them,
 * and restart growth factors. Both loads open the document, have its member names checked, then
 * walk an array entry by entry, testing ranges that a JSON type alone can't express. A problem is
 * added to the caller's list instead of ending the load, so one pass can report several. The
 * caller must look at that list, since a result comes back either way.
 */
#include "app/content/BalanceTablesLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/json/JsonFile.h"
#include "engine/json/JsonContentReader.h"
#include "game/map/TroopCount.h"
#include "game/map/presentation/ColorsContentLoader.h"

namespace cf {

namespace {

using nlohmann::json;

// A non-empty array at `at`; false (reported) otherwise.
bool IsFilledArray(JsonContentReader& reader, const json& object, std::string_view key, const JsonPointer& at) {
    // Looking the member up first gives an absent key and a wrong type their own messages. Callers
    // index the document by this key right after a true result, so the presence test can't be
    // dropped.
    const auto member = object.find(key);
    if (member == object.end()) {
        reader.Problem(at, "is missing");
        return false;
    }
    if (!member->is_array() || member->empty()) {
        reader.Problem(at, "must be a non-empty array");
        return false;
    }
    return true;
}

// The start-power upgrade's value is a troop count added to every player cell, so it is bounded
// like the counts a level authors.
void CheckValue(JsonContentReader& reader, UpgradeType type, float value, const JsonPointer& at) {
    // The condition is written as a negated "finite and at least 0" because NaN fails every
    // comparison; a plain `value < 0` would let it through. The troop limit itself is allowed, and
    // it binds PowerStart alone.
    if (!(std::isfinite(value) && value >= 0.0f)) {
        reader.Problem(at, "must be 0 or more");
    } else if (type == UpgradeType::PowerStart && value > static_cast<float>(MAX_AUTHORED_TROOPS)) {
        reader.Problem(at, fmt::format("must be from 0 to {}", MAX_AUTHORED_TROOPS));
    }
}

// The type's name is both the member to look up and the root of the problem pointers, so the
// second entry's cost in PowerStart is reported at /PowerStart/1/cost.
UpgradeStatLevelsConfig ReadUpgradeTable(JsonContentReader& reader, const json& document, UpgradeType type) {
    const std::string key = UpgradeTypeName(type);
    const JsonPointer at = JsonPointer() / key;
    std::vector<UpgradeStatLevelData> levels;
    if (!IsFilledArray(reader, document, key, at)) return UpgradeStatLevelsConfig(levels);
    // On a const json, operator[] requires the key to exist; the check above has made sure of
    // that.
    const json& list = document[key];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonPointer entryAt = at / i;
        if (!reader.IsObject(list[i], entryAt)) continue;
        reader.CheckKnown(list[i], entryAt, {"value", "cost"});
        UpgradeStatLevelData level;
        // The range check runs only on a value that was read, so a failed read isn't judged a
        // second time.
        if (reader.Read(list[i], "value", level.Value, entryAt)) CheckValue(reader, type, level.Value, entryAt / "value");
        if (reader.Read(list[i], "cost", level.Cost, entryAt) && level.Cost < 0)
            reader.Problem(entryAt / "cost", "must be a price of 0 coins or more");
        // An entry with a reported field is still added, which keeps later entries from moving up
        // a level. Entries that aren't objects are passed over.
        levels.push_back(level);
    }
    return UpgradeStatLevelsConfig(std::move(levels));
}

// Compares against UpgradeTypeName instead of a second set of strings, so the card types and the
// table keys share one spelling. A new upgrade type must join this list before a card can name it.
std::optional<UpgradeType> UpgradeTypeNamed(const std::string& name) {
    for (UpgradeType type : {UpgradeType::PowerStart, UpgradeType::TroopsGrowth, UpgradeType::PerksFreq})
        if (UpgradeTypeName(type) == name) return type;
    return std::nullopt;
}

// The upgrade bar's cards; each kind once. Left out, the shipped bar stands.
std::vector<UpgradeCardLook> ReadCards(JsonContentReader& reader, const json& document) {
    const JsonPointer at = JsonPointer() / "cards";
    // Absence is legal and silent, while a member that is present but empty or not an array is
    // reported below; both give the shipped bar.
    if (!document.contains("cards")) return UpgradeCardLook::Shipped();
    if (!IsFilledArray(reader, document, "cards", at)) return UpgradeCardLook::Shipped();
    std::vector<UpgradeCardLook> cards;
    const json& list = document["cards"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonPointer entryAt = at / i;
        if (!reader.IsObject(list[i], entryAt)) continue;
        reader.CheckKnown(list[i], entryAt, {"type", "title", "background"});
        UpgradeCardLook card;
        // Stays false for an unknown or repeated type. Title and background are read regardless,
        // so their problems show up in the same pass.
        bool typed = false;
        std::string type;
        if (reader.Read(list[i], "type", type, entryAt)) {
            const std::optional<UpgradeType> named = UpgradeTypeNamed(type);
            if (!named) {
                reader.Problem(entryAt / "type", "must be PowerStart, TroopsGrowth or PerksFreq");
            } else if (std::any_of(cards.begin(), cards.end(), [&](const UpgradeCardLook& c) { return c.Type == *named; })) {
                reader.Problem(entryAt / "type", "names an upgrade that has a card already");
            } else {
                card.Type = *named;
                typed = true;
            }
        }
        std::string title;
        if (reader.Read(list[i], "title", title, entryAt)) card.Title = LocalizationString(title);
        std::string background;
        if (reader.Read(list[i], "background", background, entryAt)) {
            // An unreadable colour is reported, and the card keeps the background it was
            // constructed with.
            if (const auto color = ColorsContentLoader::ParseColor(background))
                card.Background = *color;
            else
                reader.Problem(entryAt / "background", "must be a colour such as \"#FF8A3D\"");
        }
        // Only cards with a new, known type get in, so the duplicate test above compares against
        // accepted cards. With PowerStart listed twice, the first stays and the second is reported
        // and dropped. If no entry qualifies, the list is empty, not the shipped one.
        if (typed) cards.push_back(card);
    }
    return cards;
}

}  // namespace

UpgradeTables BalanceTablesLoader::LoadUpgrades(const std::filesystem::path& path, std::vector<std::string>& problems) {
    UpgradeTables tables;
    auto opened = JsonContentDocument::Open(path, problems);
    if (!opened) return tables;
    // Reader and root are borrowed from `opened`, which must stay in scope until the last read.
    JsonContentReader& reader = opened->Reader;
    const json* document = &opened->Root;
    // These names must match what UpgradeTypeName returns, since the tables are looked up by that.
    reader.CheckKnown(*document, JsonPointer(), {"PowerStart", "TroopsGrowth", "PerksFreq", "cards"});
    tables.PowerStart = ReadUpgradeTable(reader, *document, UpgradeType::PowerStart);
    tables.TroopsGrowth = ReadUpgradeTable(reader, *document, UpgradeType::TroopsGrowth);
    tables.PerksFreq = ReadUpgradeTable(reader, *document, UpgradeType::PerksFreq);
    tables.Cards = ReadCards(reader, *document);
    return tables;
}

RestartGrowFactorConfig BalanceTablesLoader::LoadRestartFactors(const std::filesystem::path& path,
                                                                std::vector<std::string>& problems) {
    std::vector<GrowFactorData> factors;
    auto opened = JsonContentDocument::Open(path, problems);
    if (!opened) return RestartGrowFactorConfig(factors);
    JsonContentReader& reader = opened->Reader;
    const json* document = &opened->Root;
    reader.CheckKnown(*document, JsonPointer(), {"factors"});
    const JsonPointer at = JsonPointer() / "factors";
    if (!IsFilledArray(reader, *document, "factors", at)) return RestartGrowFactorConfig(factors);
    const json& list = (*document)["factors"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonPointer entryAt = at / i;
        if (!reader.IsObject(list[i], entryAt)) continue;
        reader.CheckKnown(list[i], entryAt, {"count", "factor"});
        GrowFactorData entry;
        // Remembered because a count that wasn't read must not be compared with the entry before.
        const bool hasCount = reader.Read(list[i], "count", entry.Count, entryAt);
        if (hasCount && entry.Count < 0) reader.Problem(entryAt / "count", "must be 0 or more");
        // The lookup takes the first entry at or above a count, so the counts must climb.
        if (hasCount && !factors.empty() && entry.Count <= factors.back().Count)
            reader.Problem(entryAt / "count", "must be greater than the count of the entry before");
        // Zero is refused here, unlike for a count; the negated form also catches NaN.
        if (reader.Read(list[i], "factor", entry.Factor, entryAt) && !(std::isfinite(entry.Factor) && entry.Factor > 0.0f))
            reader.Problem(entryAt / "factor", "must be greater than 0");
        // Reported entries are added too, so a count is compared with the last one added, not the
        // highest so far: 5, 2, 3 reports the 2 but accepts the 3.
        factors.push_back(entry);
    }
    return RestartGrowFactorConfig(std::move(factors));
}

}  // namespace cf
