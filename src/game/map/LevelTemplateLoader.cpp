/*
 * Turns the JSON of one level into a LevelTemplate and gathers the problems on the way instead of
 * stopping at the first bad field. Load and Parse both end in FromJson, which runs one reader
 * function per section over a shared TemplateReader and a template still under construction.
 * Problems land in a single list, and the template is handed out only if that list stays empty, so
 * a section reader may leave defaults or half-read values behind once it has reported them. The
 * order of sections matters: cells are checked against the rules, and the tutorial against the
 * cells.
 */
#include "game/map/LevelTemplateLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/json/JsonContentReader.h"
#include "game/map/LevelBonusesLoader.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/TroopCount.h"

namespace cf {

namespace {

using nlohmann::json;

// The level file's reader, with the shapes its fields share: points, number arrays and teams.
class TemplateReader : public JsonContentReader {
public:
    using JsonContentReader::JsonContentReader;

    // An array of exactly `size` numbers.
    bool ReadNumbers(const json& object, std::string_view key, std::size_t size, std::vector<float>& out,
                     const JsonPointer& at, bool required = true) {
        // On a wrong length `out` still holds the numbers that were read, so callers must go by
        // the result before they index into it.
        if (!Read(object, key, out, at, required)) return false;
        if (out.size() == size) return true;
        Problem(at / std::string(key), fmt::format("must be an array of {} numbers", size));
        return false;
    }

    // `out` is written only after exactly two numbers were read; otherwise the point keeps its
    // default.
    bool ReadGroundPoint(const json& object, std::string_view key, glm::vec2& out, const JsonPointer& at) {
        std::vector<float> numbers;
        if (!ReadNumbers(object, key, 2, numbers, at)) return false;
        out = {numbers[0], numbers[1]};
        return true;
    }

    std::optional<TeamID> ReadTeamName(std::string_view name, const JsonPointer& at) {
        if (auto team = TeamIDExtensions::Parse(name)) return team;
        Problem(at, fmt::format("'{}' is not a team (None, Player, Enemy_1, Enemy_2 or Enemy_3)", name));
        return std::nullopt;
    }
};

void CheckPositive(TemplateReader& reader, float value, const JsonPointer& at) {
    // Written as a negated comparison so that NaN is refused as well; isfinite then refuses
    // infinity, which would pass the first test.
    if (!(value > 0.0f) || !std::isfinite(value)) reader.Problem(at, "must be greater than 0");
}

// A troop count read from `key`: from 0 up to the authored bound, so no stack starts or grows
// negative and no sum of them can overflow.
void ReadTroops(TemplateReader& reader, const json& object, std::string_view key, std::int32_t& out,
                const JsonPointer& at, bool required = true) {
    // The range is tested only on a value that was really read. Both ends are allowed: 0 and
    // MAX_AUTHORED_TROOPS pass, -1 is reported.
    if (reader.Read(object, key, out, at, required) && (out < 0 || out > MAX_AUTHORED_TROOPS))
        reader.Problem(at / std::string(key), fmt::format("must be from 0 to {}", MAX_AUTHORED_TROOPS));
}

// Fills level.Rules, which ReadCells consults afterwards. Without the section each cell is
// reported there too, because no team has an entry.
void ReadRules(TemplateReader& reader, const json& document, LevelTemplate& level) {
    const JsonPointer at = JsonPointer() / "rules";
    const auto rules = document.find("rules");
    if (rules == document.end()) {
        reader.Problem(at, "is missing");
        return;
    }
    if (!reader.IsObject(*rules, at)) return;
    for (const auto& [key, value] : rules->items()) {
        const JsonPointer entryAt = at / key;
        const auto team = reader.ReadTeamName(key, entryAt);
        // A bad entry is skipped rather than ending the walk, so the entries after it are still
        // checked.
        if (!team || !reader.IsObject(value, entryAt)) continue;
        reader.CheckKnown(value, entryAt, {"growthInterval", "growthPower", "maxPower"});
        CellRulesData data;
        if (reader.Read(value, "growthInterval", data.GrowthInterval, entryAt))
            CheckPositive(reader, data.GrowthInterval, entryAt / "growthInterval");
        ReadTroops(reader, value, "growthPower", data.GrowthPower, entryAt);
        ReadTroops(reader, value, "maxPower", data.MaxPower, entryAt);
        // Stored even when a number was out of range: the team does have an entry, and leaving it
        // out would make ReadCells report its cells as having no rules.
        level.Rules.Set(*team, data);
    }
}

// Bounds that keep a loot's payment and its flying coins sensible: at most ten times the level's
// reward, at most as many flying coins as a win screen shows.
constexpr float MAX_LOOT_REWARD_FACTOR = 10.0f;
constexpr std::int32_t MAX_LOOT_REWARD_VIEW = 20;

// The match is exact, case included: "chest" is accepted, while "Chest" gives nullopt, which
// ReadLoot reports.
std::optional<LootViewKind> ParseLootView(std::string_view name) {
    if (name == "chest") return LootViewKind::Chest;
    if (name == "pouch") return LootViewKind::Pouch;
    if (name == "coin") return LootViewKind::Coin;
    if (name == "none") return LootViewKind::None;
    return std::nullopt;
}

// Loot is optional, and null counts as absent. out.Team must be set before the call, since the
// last check depends on it; that is why ReadCell reads the team first.
void ReadLoot(TemplateReader& reader, const json& cell, const JsonPointer& cellAt, CellTemplate& out) {
    const auto found = cell.find("loot");
    if (found == cell.end() || found->is_null()) return;
    const JsonPointer at = cellAt / "loot";
    if (!reader.IsObject(*found, at)) return;
    reader.CheckKnown(*found, at, {"view", "rewardFactor", "rewardView"});
    CellLootTemplate loot;
    std::string view;
    if (reader.Read(*found, "view", view, at)) {
        if (auto parsed = ParseLootView(view))
            loot.View = *parsed;
        else
            reader.Problem(at / "view", fmt::format("'{}' is not a loot view (chest, pouch, coin or none)", view));
    }
    // Both ends are allowed: a factor of 0 or 10 passes, 10.5 is reported. The negated form also
    // refuses NaN, for which both comparisons are false.
    if (reader.Read(*found, "rewardFactor", loot.RewardFactor, at) &&
        !(loot.RewardFactor >= 0.0f && loot.RewardFactor <= MAX_LOOT_REWARD_FACTOR))
        reader.Problem(at / "rewardFactor", fmt::format("must be from 0 to {}", MAX_LOOT_REWARD_FACTOR));
    if (reader.Read(*found, "rewardView", loot.RewardView, at) &&
        (loot.RewardView < 0 || loot.RewardView > MAX_LOOT_REWARD_VIEW))
        reader.Problem(at / "rewardView", fmt::format("must be from 0 to {}", MAX_LOOT_REWARD_VIEW));
    // Loot is what the player finds by taking a cell.
    if (out.Team == TeamID::Player)
        reader.Problem(at, "must not lie on a cell the player owns at the start: loot opens when the player takes a cell");
    out.Loot = loot;
}

// Reads one cell and appends it to level.Cells. Only what the cell can show by itself is checked
// here; unique names and rules for its team need the whole list and wait for ReadCells.
void ReadCell(TemplateReader& reader, const json& value, const JsonPointer& at, LevelTemplate& level) {
    if (!reader.IsObject(value, at)) return;
    reader.CheckKnown(value, at, {"name", "position", "hitRadius", "triggerRadius", "triggerAlwaysOn", "team", "power", "loot"});
    CellTemplate cell;
    if (reader.Read(value, "name", cell.Name, at) && cell.Name.empty()) reader.Problem(at / "name", "must not be empty");
    reader.ReadGroundPoint(value, "position", cell.Position, at);
    // Remembered because the trigger radius can be compared only with a hit radius that was really
    // read; otherwise one bad field would raise a second, misleading problem.
    const bool hasHit = reader.Read(value, "hitRadius", cell.HitRadius, at);
    if (hasHit) CheckPositive(reader, cell.HitRadius, at / "hitRadius");
    // Equal radii pass: with a hitRadius of 1.0, a triggerRadius of 1.0 is accepted and 0.8 is
    // reported.
    if (reader.Read(value, "triggerRadius", cell.TriggerRadius, at) && hasHit && !(cell.TriggerRadius >= cell.HitRadius))
        reader.Problem(at / "triggerRadius", "must be at least the hitRadius");
    reader.Read(value, "triggerAlwaysOn", cell.TriggerAlwaysOn, at, false);
    std::string team;
    if (reader.Read(value, "team", team, at)) {
        // An unknown name has been reported by ReadTeamName, and the cell keeps its default team
        // for the checks that follow.
        if (auto parsed = reader.ReadTeamName(team, at / "team")) cell.Team = *parsed;
    }
    ReadTroops(reader, value, "power", cell.Power, at, false);
    ReadLoot(reader, value, at, cell);
    // Added even when some field was bad, so that the name and team checks in ReadCells and the
    // look-up in ReadTutorial still take this cell into account.
    level.Cells.push_back(std::move(cell));
}

// Works in two passes: the first reads each cell, the second compares the cells with each other
// and with level.Rules, so ReadRules must have run before. An empty array is refused like a
// missing one.
void ReadCells(TemplateReader& reader, const json& document, LevelTemplate& level) {
    const JsonPointer at = JsonPointer() / "cells";
    const auto cells = document.find("cells");
    if (cells == document.end() || !cells->is_array() || cells->empty()) {
        reader.Problem(at, cells == document.end() ? "is missing" : "must be a non-empty array of cells");
        return;
    }
    for (std::size_t i = 0; i < cells->size(); ++i) ReadCell(reader, (*cells)[i], at / i, level);

    std::set<std::string> names;
    for (std::size_t i = 0; i < level.Cells.size(); ++i) {
        const CellTemplate& cell = level.Cells[i];
        // The first cell to use a name keeps it and later ones are reported: for A, B, A the
        // problem is at /cells/2/name. Empty names are passed over, or two unnamed cells would
        // count as duplicates on top of their own problems.
        if (!cell.Name.empty() && !names.insert(cell.Name).second)
            reader.Problem(at / i / "name", fmt::format("'{}' is the name of an earlier cell", cell.Name));
        TeamID team = cell.Team;
        CellRulesData ignored;
        // Holds for None as for the other teams: a cell that None owns needs a None entry in the
        // rules.
        if (!level.Rules.TryGetValue(team, ignored))
            reader.Problem(at / i / "team", fmt::format("{} owns this cell but has no entry in /rules", TeamIDExtensions::Name(team)));
    }
}

void ReadObstacle(TemplateReader& reader, const json& value, const JsonPointer& at, LevelTemplate& level) {
    if (!reader.IsObject(value, at)) return;
    ObstacleTemplate obstacle;
    std::string shape;
    // The shape decides which fields are allowed and read, so without it nothing more of the
    // obstacle can be checked.
    if (!reader.Read(value, "shape", shape, at)) return;
    if (shape == "segment") {
        reader.CheckKnown(value, at, {"shape", "from", "to", "thickness"});
        obstacle.Kind = ObstacleTemplate::Shape::Segment;
        reader.ReadGroundPoint(value, "from", obstacle.From, at);
        reader.ReadGroundPoint(value, "to", obstacle.To, at);
        // Optional: a segment without it keeps thickness 0 and is a plain line.
        if (reader.Read(value, "thickness", obstacle.Thickness, at, false) && obstacle.Thickness < 0.0f)
            reader.Problem(at / "thickness", "must be 0 or more");
    } else if (shape == "box") {
        reader.CheckKnown(value, at, {"shape", "center", "size", "rotation"});
        obstacle.Kind = ObstacleTemplate::Shape::Box;
        reader.ReadGroundPoint(value, "center", obstacle.Center, at);
        if (reader.ReadGroundPoint(value, "size", obstacle.Size, at)) {
            // The index names the bad side in the message: a size of [4, 0] is reported at
            // /size/1, the extent along z.
            CheckPositive(reader, obstacle.Size.x, at / "size" / 0);
            CheckPositive(reader, obstacle.Size.y, at / "size" / 1);
        }
        reader.Read(value, "rotation", obstacle.Rotation, at, false);
    } else {
        reader.Problem(at / "shape", "must be \"segment\" or \"box\"");
        // Returns before the push, so an obstacle of unknown shape is not kept as a segment, the
        // default kind.
        return;
    }
    level.Obstacles.push_back(obstacle);
}

void ReadObstacles(TemplateReader& reader, const json& document, LevelTemplate& level) {
    const JsonPointer at = JsonPointer() / "obstacles";
    const auto obstacles = document.find("obstacles");
    // A level without obstacles may leave the section out or set it to null; neither is a problem.
    if (obstacles == document.end() || obstacles->is_null()) return;
    if (!obstacles->is_array()) {
        reader.Problem(at, "must be an array");
        return;
    }
    for (std::size_t i = 0; i < obstacles->size(); ++i) ReadObstacle(reader, (*obstacles)[i], at / i, level);
}

void ReadEnemies(TemplateReader& reader, const json& document, LevelTemplate& level) {
    const JsonPointer at = JsonPointer() / "enemies";
    const auto enemies = document.find("enemies");
    if (enemies == document.end() || enemies->is_null()) return;
    if (!reader.IsObject(*enemies, at)) return;
    for (const auto& [key, value] : enemies->items()) {
        const auto team = reader.ReadTeamName(key, at / key);
        if (!team) continue;
        // None and Player are valid team names and get through ReadTeamName, so they have to be
        // refused here.
        if (!TeamIDExtensions::IsEnemy(*team)) {
            reader.Problem(at / key, "only enemy teams (Enemy_1, Enemy_2, Enemy_3) have enemy settings");
            continue;
        }
        // The settings are kept as raw JSON and checked only for being an object; what is inside
        // is for the enemy AI to read.
        if (reader.IsObject(value, at / key)) level.Enemies.Set(*team, value);
    }
}

void ReadTutorial(TemplateReader& reader, const json& document, LevelTemplate& level) {
    const JsonPointer at = JsonPointer() / "tutorial";
    // Runs after ReadCells, because the names are looked up in level.Cells. An array that is
    // present but empty is a problem as well: a level without a demonstration leaves the key out.
    if (!reader.Read(document, "tutorial", level.TutorialCells, JsonPointer(), false)) return;
    // A demonstration is a press on one cell and a drag to another.
    if (level.TutorialCells.size() < 2) reader.Problem(at, "a demonstration needs at least two cells");
    for (std::size_t i = 0; i < level.TutorialCells.size(); ++i) {
        const std::string& name = level.TutorialCells[i];
        // A linear search over the cells for each name, with an exact comparison.
        const bool exists = std::any_of(level.Cells.begin(), level.Cells.end(),
                                        [&](const CellTemplate& cell) { return cell.Name == name; });
        if (!exists) reader.Problem(at / i, fmt::format("'{}' is not a cell of this level", name));
    }
}

}  // namespace

LevelTemplateLoad LevelTemplateLoader::Load(const std::filesystem::path& path) {
    JsonLoadResult loaded = JsonFile::Load(path);
    // A file that can't be loaded or parsed gives a single problem and no template; the checks of
    // the fields never start.
    if (!loaded) return {nullptr, {loaded.Error}};
    return FromJson(*loaded.Document, path.string());
}

LevelTemplateLoad LevelTemplateLoader::Parse(std::string_view text, std::string_view name) {
    JsonLoadResult parsed = JsonFile::Parse(text, name);
    if (!parsed) return {nullptr, {parsed.Error}};
    return FromJson(*parsed.Document, name);
}

LevelTemplateLoad LevelTemplateLoader::FromJson(const json& document, std::string_view name) {
    LevelTemplateLoad result;
    // The reader is given result.Problems to report into, and the emptiness test at the end
    // decides by that same list.
    TemplateReader reader(name, result.Problems);
    if (!reader.IsObject(document, JsonPointer())) return result;

    auto level = std::make_shared<LevelTemplate>();
    level->File = std::string(name);
    // The default name is the file name without folder and extension: "levels/level_03.json" gives
    // "level_03". A "name" in the document replaces it.
    level->Name = std::filesystem::path(name).stem().string();
    reader.Read(document, "name", level->Name, JsonPointer(), false);
    if (reader.Read(document, "marchingSpeed", level->MarchingSpeed, JsonPointer()))
        CheckPositive(reader, level->MarchingSpeed, JsonPointer() / "marchingSpeed");
    std::vector<float> camera;
    if (reader.ReadNumbers(document, "camera", 3, camera, JsonPointer()))
        level->CameraPosition = {camera[0], camera[1], camera[2]};
    // Rules come before cells and cells before the tutorial, since each of these later readers
    // looks up what the earlier one stored. In another order valid levels would be refused.
    ReadRules(reader, document, *level);
    ReadCells(reader, document, *level);
    ReadObstacles(reader, document, *level);
    ReadEnemies(reader, document, *level);
    ReadTutorial(reader, document, *level);
    reader.Read(document, "instruction", level->Instruction, JsonPointer(), false);
    LevelBonusesLoader::Read(reader, document, *level);
    // A copy of the whole document, so the template does not depend on the caller's JSON staying
    // alive.
    level->Document = document;

    // The only place where Template is set. With a problem in the list the half-filled level is
    // dropped on return, and the result converts to false.
    if (result.Problems.empty()) result.Template = std::move(level);
    return result;
}

}  // namespace cf
