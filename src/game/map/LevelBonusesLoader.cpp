/*
 * Parses a level file's optional bonus section and stores it in the level template. Read handles
 * the two durations and passes both lists to ReadList, which has ReadBonus build each entry;
 * numbers go through ReadInRange. Faults are gathered in the shared reader instead of stopping the
 * load. A number out of range leaves the default standing and the bonus is still added, while an
 * entry without a recognised type is dropped.
 */
#include "game/map/LevelBonusesLoader.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/json/JsonContentReader.h"
#include "game/map/LevelTemplate.h"
#include "game/map/TroopCount.h"

namespace cf {

namespace {

using nlohmann::json;

constexpr float MAX_SECONDS = 600.0f;   // an offer or an effect longer than ten minutes is a slip
constexpr float MAX_FACTOR = 100.0f;

// A number of `object` from `minimum` to `maximum` (above `minimum` unless `inclusive`); a bad
// one is reported and `out` keeps its value.
template <class T>
void ReadInRange(JsonContentReader& reader, const json& object, std::string_view key, T& out, const JsonPointer& at,
                 double minimum, double maximum, bool inclusive = true) {
    // Read into a copy, so the caller's default survives a value that is refused.
    T value = out;
    if (!reader.Read(object, key, value, at, false)) return;
    const double number = static_cast<double>(value);
    // With a minimum of 0, an exclusive field such as bonusDuration refuses 0 and takes 0.5, while
    // an inclusive one such as animationDuration takes 0 as well. The maximum itself is accepted
    // in both cases.
    const bool low = inclusive ? number < minimum : number <= minimum;
    // The finite test is needed for NaN, which compares false with both bounds and would otherwise
    // pass.
    if (!std::isfinite(number) || low || number > maximum) {
        reader.Problem(at / std::string(key),
                       fmt::format("must be {} {} and at most {}", inclusive ? "at least" : "above", minimum, maximum));
        return;
    }
    out = value;
}

// The text key a bonus carries unless the file names another. The return after the switch only
// serves a value outside the listed kinds.
const char* DefaultName(BonusType type) {
    switch (type) {
        case BonusType::Bomb: return "bonus_bomb";
        case BonusType::Multiply: return "bonus_growth";
        case BonusType::Poison: return "bonus_poison";
        case BonusType::Boost: return "bonus_boost";
        case BonusType::Freeze: return "bonus_freeze";
    }
    return "bonus_bomb";
}

// Splits the kinds in two: these three read enemyPowerAdvantageFactor, while Bomb and Multiply
// read dontShowOnUI instead.
bool IsGlobal(BonusType type) { return type == BonusType::Boost || type == BonusType::Freeze || type == BonusType::Poison; }

// Sets ok only once the type is recognised. From then on the entry is kept even if some of its
// fields were reported, so ok does not mean that the entry had no problems.
BonusTemplate ReadBonus(JsonContentReader& reader, const json& value, const JsonPointer& at, bool& ok) {
    BonusTemplate bonus;
    ok = false;
    if (!reader.IsObject(value, at)) return bonus;
    std::string type;
    if (!reader.Read(value, "type", type, at)) return bonus;
    const auto parsed = ParseBonusType(type);
    if (!parsed) {
        reader.Problem(at / "type", fmt::format("'{}' is not a bonus (Bomb, Multiply, Poison, Boost or Freeze)", type));
        return bonus;
    }
    bonus.Type = *parsed;
    // Defaults that depend on the kind are set before the optional keys are read, so the file can
    // override them. Freeze starts with false here; Bomb starts with true and is offered in the
    // window only if the file says so.
    bonus.DontShowOnUI = !IsGlobal(bonus.Type);
    bonus.Name = DefaultName(bonus.Type);
    // Each kind lists its own accepted keys next to the reads that use them, so a new field has to
    // be added to both.
    switch (bonus.Type) {
        case BonusType::Bomb:
            reader.CheckKnown(value, at, {"type", "name", "dontShowOnUI", "requiredUnitsCount", "animationDuration"});
            ReadInRange(reader, value, "requiredUnitsCount", bonus.RequiredUnitsCount, at, 0, MAX_AUTHORED_TROOPS);
            ReadInRange(reader, value, "animationDuration", bonus.AnimationDuration, at, 0, 5);
            break;
        case BonusType::Multiply:
            reader.CheckKnown(value, at, {"type", "name", "dontShowOnUI", "unitsCount"});
            ReadInRange(reader, value, "unitsCount", bonus.UnitsCount, at, 1, MAX_AUTHORED_TROOPS);
            break;
        case BonusType::Boost:
            reader.CheckKnown(value, at, {"type", "name", "enemyPowerAdvantageFactor", "bonusDuration", "boostFactor"});
            ReadInRange(reader, value, "bonusDuration", bonus.BonusDuration, at, 0, MAX_SECONDS, false);
            ReadInRange(reader, value, "boostFactor", bonus.BoostFactor, at, 0, 10, false);
            break;
        case BonusType::Freeze:
            reader.CheckKnown(value, at, {"type", "name", "enemyPowerAdvantageFactor", "bonusDuration"});
            ReadInRange(reader, value, "bonusDuration", bonus.BonusDuration, at, 0, MAX_SECONDS, false);
            break;
        case BonusType::Poison:
            reader.CheckKnown(value, at, {"type", "name", "enemyPowerAdvantageFactor", "enemyPowerDecreaseFactor"});
            // Both ends are allowed: 0 and 1 pass, 1.5 is reported and the default stays.
            ReadInRange(reader, value, "enemyPowerDecreaseFactor", bonus.EnemyPowerDecreaseFactor, at, 0, 1);
            break;
    }
    if (IsGlobal(bonus.Type)) ReadInRange(reader, value, "enemyPowerAdvantageFactor", bonus.EnemyPowerAdvantageFactor, at, 0, MAX_FACTOR);
    // The map-taken kinds may also be offered in the window.
    if (!IsGlobal(bonus.Type)) reader.Read(value, "dontShowOnUI", bonus.DontShowOnUI, at, false);
    if (reader.Read(value, "name", bonus.Name, at, false) && bonus.Name.empty())
        reader.Problem(at / "name", "must be a text key");
    ok = true;
    return bonus;
}

void ReadList(JsonContentReader& reader, const json& section, const char* key, const JsonPointer& at,
              std::vector<BonusTemplate>& out) {
    const auto found = section.find(key);
    // An absent or null list counts as empty and is not a problem.
    if (found == section.end() || found->is_null()) return;
    const JsonPointer listAt = at / key;
    if (!found->is_array()) {
        reader.Problem(listAt, "must be a list of bonuses");
        return;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        bool ok = false;
        // Problems point at the place in the file. Dropped entries leave no gap in the result, and
        // the others keep their order, which for candidates is their priority.
        BonusTemplate bonus = ReadBonus(reader, (*found)[i], listAt / i, ok);
        if (ok) out.push_back(std::move(bonus));
    }
}

}  // namespace

void LevelBonusesLoader::Read(JsonContentReader& reader, const json& document, LevelTemplate& level) {
    const auto found = document.find("bonuses");
    if (found == document.end() || found->is_null()) return;
    const JsonPointer at = JsonPointer() / "bonuses";
    if (!reader.IsObject(*found, at)) return;
    reader.CheckKnown(*found, at, {"bonusDuration", "candidates", "traitDuration", "traits"});
    // Filled as a local and moved into the level at the end, so a section that is not an object
    // leaves the level's bonuses as they were.
    LevelBonusesTemplate bonuses;
    ReadInRange(reader, *found, "bonusDuration", bonuses.BonusDuration, at, 0, MAX_SECONDS, false);
    ReadInRange(reader, *found, "traitDuration", bonuses.TraitDuration, at, 0, MAX_SECONDS, false);
    ReadList(reader, *found, "candidates", at, bonuses.Bonuses);
    ReadList(reader, *found, "traits", at, bonuses.Traits);
    level.Bonuses = std::move(bonuses);
}

}  // namespace cf
