/*
 * Feeds level documents to the loader and checks both the template it builds and the messages it
 * reports. Input enters by three routes: a fixture file, raw text, or a JSON value already parsed.
 * Most cases copy one small valid document, change a single thing in the copy and load it under an
 * invented path, which then shows up in the messages and in the default name. A load converts to
 * true when it produced a template, and otherwise its list of problems says why, so tests check
 * the load before they dereference the template.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fixtures/BattleFixture.h"
#include "game/map/LevelTemplateLoader.h"

namespace cf {
namespace {

using nlohmann::json;

TEST(LevelTemplateLoader, ReadsEveryPartOfAnAuthoredLevel) {
    LevelTemplateLoad load = LevelTemplateLoader::Load(testing::FixturePath("crossroads.json"));
    // Each problem becomes its own failure before the assertion stops the test, so a broken
    // fixture shows every reason and not just a false load.
    for (const auto& problem : load.Problems) ADD_FAILURE() << problem;
    ASSERT_TRUE(load);
    const LevelTemplate& level = *load.Template;
    EXPECT_EQ(level.Name, "crossroads");
    EXPECT_FLOAT_EQ(level.MarchingSpeed, 2.5f);
    EXPECT_EQ(level.CameraPosition, glm::vec3(0.0f, 14.0f, -9.0f));
    // The count is asserted, not just expected, because the lines below index the cells up to 4.
    ASSERT_EQ(level.Cells.size(), 5u);
    const CellTemplate& well = level.Cells[2];
    EXPECT_EQ(well.Name, "well");
    EXPECT_EQ(well.Position, glm::vec2(4.0f, 0.0f));
    EXPECT_FLOAT_EQ(well.HitRadius, 0.8f);
    EXPECT_FLOAT_EQ(well.TriggerRadius, 1.4f);
    EXPECT_TRUE(well.TriggerAlwaysOn);
    EXPECT_FALSE(level.Cells[0].TriggerAlwaysOn);
    EXPECT_EQ(level.Cells[4].Team, TeamID::Enemy_2);
    // The rules are looked up by team, not by cell, so all cells of Enemy_2 share this one entry.
    CellRulesData rules;
    ASSERT_TRUE(level.Rules.TryGetValue(TeamID::Enemy_2, rules));
    EXPECT_FLOAT_EQ(rules.GrowthInterval, 1.25f);
    EXPECT_EQ(rules.GrowthPower, 2);
    EXPECT_EQ(rules.MaxPower, 35);
    // The fields that matter depend on the shape: a segment is read with a thickness, a box with a
    // size and a rotation. The rotation is kept as the authored 45 and not converted.
    ASSERT_EQ(level.Obstacles.size(), 2u);
    EXPECT_EQ(level.Obstacles[0].Kind, ObstacleTemplate::Shape::Segment);
    EXPECT_FLOAT_EQ(level.Obstacles[0].Thickness, 0.3f);
    EXPECT_EQ(level.Obstacles[1].Kind, ObstacleTemplate::Shape::Box);
    EXPECT_EQ(level.Obstacles[1].Size, glm::vec2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(level.Obstacles[1].Rotation, 45.0f);
    // Enemy settings stay plain JSON in the template, so a value is read by its authored key and
    // not through a typed field.
    json enemy;
    ASSERT_TRUE(level.Enemies.TryGetValue(TeamID::Enemy_2, enemy));
    EXPECT_EQ(enemy["allowedAttackPlayerTurn"], 2);
    EXPECT_TRUE(level.TutorialCells.empty());
    // The whole source document is kept next to the typed fields.
    EXPECT_EQ(level.Document["name"], "crossroads");
}

TEST(LevelTemplateLoader, ABrokenTextIsReportedWithItsPosition) {
    // The stray comma stands on the second line of the text, after the escaped line break, and
    // that is the line number the message must carry.
    LevelTemplateLoad load = LevelTemplateLoader::Parse("{\n  \"cells\": [,]\n}", "levels/bad.json");
    EXPECT_FALSE(load);
    ASSERT_EQ(load.Problems.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The column and the parser's own wording after "2:" are left free.
    EXPECT_EQ(load.Problems[0].rfind("levels/bad.json:2:", 0), 0u) << load.Problems[0];
}

// The smallest document these tests rely on as valid: a camera, a speed, two cells with different
// owners, and rules for both owners. It has no name and no optional sections, which lets tests see
// the defaults. Tests must change a copy, since this object is shared by all of them, and a new
// required field has to be added here or every case built on it would report that as well.
const json VALID = json::parse(R"({
  "marchingSpeed": 2,
  "camera": [0, 10, -6],
  "rules": {"Player": {"growthInterval": 1, "growthPower": 1, "maxPower": 40},
            "Enemy_1": {"growthInterval": 1, "growthPower": 1, "maxPower": 40}},
  "cells": [{"name": "a", "position": [0, 0], "hitRadius": 1, "triggerRadius": 1.5, "team": "Player", "power": 5},
            {"name": "b", "position": [5, 0], "hitRadius": 1, "triggerRadius": 1.5, "team": "Enemy_1", "power": 5}]
})");

struct ProblemCase {
    std::string What;
    // Edits the test's own copy in place. It runs when the case is executed, not when the table is
    // built.
    std::function<void(json&)> Break;
    std::string Expected;  // the whole message, file and field included
};

// GoogleTest finds this function through the type's namespace and uses it to show a failing case
// by its short label; the lambda inside has no readable form.
void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.What; }

class LevelProblems : public ::testing::TestWithParam<ProblemCase> {};

// Looks for the expected message anywhere in the list, so a case may cause further problems
// without failing. The message itself must match in full, which makes wording, file and field path
// part of what is tested. On failure the whole list is printed, so a reworded message is easy to
// spot.
TEST_P(LevelProblems, AreReportedWithTheFileAndTheField) {
    json document = VALID;
    GetParam().Break(document);
    LevelTemplateLoad load = LevelTemplateLoader::FromJson(document, "levels/level_03.json");
    EXPECT_FALSE(load);
    EXPECT_NE(std::find(load.Problems.begin(), load.Problems.end(), GetParam().Expected), load.Problems.end())
        << ::testing::PrintToString(load.Problems);
}

// Each case breaks one rule. The field path uses slashes and zero-based indexes, so /cells/1/name
// is the name of the second cell. Powers, growth and caps share the range 0 to 100000; -1 and
// 100001 lie just outside it, while 2.5 already fails for not being an integer. Some rules span
// several fields: a trigger radius of 0.5 is refused because the hit radius is 1, and a team that
// owns a cell needs an entry in the rules.
INSTANTIATE_TEST_SUITE_P(
    Fields, LevelProblems,
    ::testing::Values(
        ProblemCase{"no cells", [](json& d) { d.erase("cells"); }, "levels/level_03.json: /cells: is missing"},
        ProblemCase{"empty cells", [](json& d) { d["cells"] = json::array(); },
                    "levels/level_03.json: /cells: must be a non-empty array of cells"},
        ProblemCase{"duplicate name", [](json& d) { d["cells"][1]["name"] = "a"; },
                    "levels/level_03.json: /cells/1/name: 'a' is the name of an earlier cell"},
        ProblemCase{"team without rules", [](json& d) { d["rules"].erase("Enemy_1"); },
                    "levels/level_03.json: /cells/1/team: Enemy_1 owns this cell but has no entry in /rules"},
        ProblemCase{"negative power", [](json& d) { d["cells"][0]["power"] = -1; },
                    "levels/level_03.json: /cells/0/power: must be from 0 to 100000"},
        ProblemCase{"huge power", [](json& d) { d["cells"][0]["power"] = 2147483647; },
                    "levels/level_03.json: /cells/0/power: must be from 0 to 100000"},
        ProblemCase{"negative growth", [](json& d) { d["rules"]["Player"]["growthPower"] = -1; },
                    "levels/level_03.json: /rules/Player/growthPower: must be from 0 to 100000"},
        ProblemCase{"huge growth", [](json& d) { d["rules"]["Enemy_1"]["growthPower"] = 100001; },
                    "levels/level_03.json: /rules/Enemy_1/growthPower: must be from 0 to 100000"},
        ProblemCase{"huge cap", [](json& d) { d["rules"]["Player"]["maxPower"] = 2000000000; },
                    "levels/level_03.json: /rules/Player/maxPower: must be from 0 to 100000"},
        ProblemCase{"fractional power", [](json& d) { d["cells"][0]["power"] = 2.5; },
                    "levels/level_03.json: /cells/0/power: must be an integer from -2147483648 to 2147483647"},
        ProblemCase{"zero interval", [](json& d) { d["rules"]["Player"]["growthInterval"] = 0; },
                    "levels/level_03.json: /rules/Player/growthInterval: must be greater than 0"},
        ProblemCase{"unknown team", [](json& d) { d["cells"][1]["team"] = "Enemy_9"; },
                    "levels/level_03.json: /cells/1/team: 'Enemy_9' is not a team (None, Player, Enemy_1, Enemy_2 or "
                    "Enemy_3)"},
        ProblemCase{"small trigger", [](json& d) { d["cells"][0]["triggerRadius"] = 0.5; },
                    "levels/level_03.json: /cells/0/triggerRadius: must be at least the hitRadius"},
        ProblemCase{"misspelt field", [](json& d) { d["cells"][0]["powr"] = 3; },
                    "levels/level_03.json: /cells/0/powr: is not a known field"},
        ProblemCase{"short position", [](json& d) { d["cells"][0]["position"] = json::array({1}); },
                    "levels/level_03.json: /cells/0/position: must be an array of 2 numbers"},
        ProblemCase{"standing still", [](json& d) { d["marchingSpeed"] = 0; },
                    "levels/level_03.json: /marchingSpeed: must be greater than 0"},
        ProblemCase{"no camera", [](json& d) { d.erase("camera"); }, "levels/level_03.json: /camera: is missing"},
        ProblemCase{"obstacle shape", [](json& d) { d["obstacles"] = json::parse(R"([{"shape": "circle"}])"); },
                    "levels/level_03.json: /obstacles/0/shape: must be \"segment\" or \"box\""},
        ProblemCase{"flat box", [](json& d) {
                        // Only the second size is zero, so the path ends in that element's index,
                        // 1, and not at the size as a whole.
                        d["obstacles"] = json::parse(R"([{"shape": "box", "center": [0, 0], "size": [1, 0]}])");
                    },
                    "levels/level_03.json: /obstacles/0/size/1: must be greater than 0"},
        ProblemCase{"player enemy settings", [](json& d) { d["enemies"] = json::parse(R"({"Player": {}})"); },
                    "levels/level_03.json: /enemies/Player: only enemy teams (Enemy_1, Enemy_2, Enemy_3) have enemy "
                    "settings"},
        ProblemCase{"tutorial cell", [](json& d) { d["tutorial"] = json::array({"a", "z"}); },
                    "levels/level_03.json: /tutorial/1: 'z' is not a cell of this level"},
        ProblemCase{"one-cell tutorial", [](json& d) { d["tutorial"] = json::array({"a"}); },
                    "levels/level_03.json: /tutorial: a demonstration needs at least two cells"},
        ProblemCase{"instruction flag", [](json& d) { d["instruction"] = "yes"; },
                    "levels/level_03.json: /instruction: must be true or false"},
        ProblemCase{"bonus kind", [](json& d) { d["bonuses"] = json::parse(R"({"candidates": [{"type": "Shield"}]})"); },
                    "levels/level_03.json: /bonuses/candidates/0/type: 'Shield' is not a bonus (Bomb, Multiply, Poison, "
                    "Boost or Freeze)"},
        ProblemCase{"bonus field of another kind", [](json& d) {
                        // The known fields depend on the bonus type. unitsCount is read for
                        // Multiply, so on a Bomb it is reported like a misspelt name.
                        d["bonuses"] = json::parse(R"({"candidates": [{"type": "Bomb", "unitsCount": 3}]})");
                    },
                    "levels/level_03.json: /bonuses/candidates/0/unitsCount: is not a known field"},
        ProblemCase{"poison share", [](json& d) {
                        // Traits are checked as strictly as candidates. The share must lie between
                        // 0 and 1 with both ends allowed, so 1.5 is refused.
                        d["bonuses"] = json::parse(R"({"traits": [{"type": "Poison", "enemyPowerDecreaseFactor": 1.5}]})");
                    },
                    "levels/level_03.json: /bonuses/traits/0/enemyPowerDecreaseFactor: must be at least 0 and at most 1"},
        ProblemCase{"offer duration", [](json& d) { d["bonuses"] = json::parse(R"({"bonusDuration": 0})"); },
                    "levels/level_03.json: /bonuses/bonusDuration: must be above 0 and at most 600"},
        ProblemCase{"global kind off the window", [](json& d) {
                        // The same flag is accepted on a Bomb in the schedule test below. On
                        // Freeze even a well-formed value is refused, because the field is unknown
                        // for that type.
                        d["bonuses"] = json::parse(R"({"candidates": [{"type": "Freeze", "dontShowOnUI": true}]})");
                    },
                    "levels/level_03.json: /bonuses/candidates/0/dontShowOnUI: is not a known field"},
        ProblemCase{"loot view", [](json& d) { d["cells"][1]["loot"] = json::parse(R"({"view": "box", "rewardFactor": 1, "rewardView": 5})"); },
                    "levels/level_03.json: /cells/1/loot/view: 'box' is not a loot view (chest, pouch, coin or none)"},
        ProblemCase{"loot share", [](json& d) { d["cells"][1]["loot"] = json::parse(R"({"view": "chest", "rewardFactor": -0.5, "rewardView": 5})"); },
                    "levels/level_03.json: /cells/1/loot/rewardFactor: must be from 0 to 10"},
        ProblemCase{"loot coins shown", [](json& d) { d["cells"][1]["loot"] = json::parse(R"({"view": "coin", "rewardFactor": 1, "rewardView": 500})"); },
                    "levels/level_03.json: /cells/1/loot/rewardView: must be from 0 to 20"},
        ProblemCase{"loot at home", [](json& d) { d["cells"][0]["loot"] = json::parse(R"({"view": "pouch", "rewardFactor": 1, "rewardView": 5})"); },
                    "levels/level_03.json: /cells/0/loot: must not lie on a cell the player owns at the start: loot "
                    "opens when the player takes a cell"}));

// Covers three ways a field can be filled: written in the document, left out and defaulted, or not
// available for that type. The candidates are deliberately of different types so that a mix-up of
// order or of fields would show.
TEST(LevelTemplateLoader, ReadsTheBonusScheduleInOrderWithEachKindsNumbers) {
    json document = VALID;
    document["bonuses"] = json::parse(R"({"bonusDuration": 12, "candidates": [
        {"type": "Freeze", "enemyPowerAdvantageFactor": 1.3, "bonusDuration": 8},
        {"type": "Bomb", "requiredUnitsCount": 15, "dontShowOnUI": false},
        {"type": "Multiply"}], "traits": [{"type": "Boost", "boostFactor": 0.6}]})");
    LevelTemplateLoad load = LevelTemplateLoader::FromJson(document, "levels/level_03.json");
    for (const auto& problem : load.Problems) ADD_FAILURE() << problem;
    ASSERT_TRUE(load);
    ASSERT_TRUE(load.Template->Bonuses);
    const LevelBonusesTemplate& bonuses = *load.Template->Bonuses;
    // The schedule's own duration of 12 must not be replaced by the 8 that the Freeze entry
    // carries under the same key.
    EXPECT_FLOAT_EQ(bonuses.BonusDuration, 12.0f);
    ASSERT_EQ(bonuses.Bonuses.size(), 3u);
    EXPECT_EQ(bonuses.Bonuses[0].Type, BonusType::Freeze);
    // Freeze cannot set this flag, and its value stays false.
    EXPECT_FALSE(bonuses.Bonuses[0].DontShowOnUI);
    EXPECT_FLOAT_EQ(bonuses.Bonuses[0].EnemyPowerAdvantageFactor, 1.3f);
    EXPECT_EQ(bonuses.Bonuses[1].RequiredUnitsCount, 15);
    EXPECT_FALSE(bonuses.Bonuses[1].DontShowOnUI);
    // Multiply leaves out both the flag and the count, so these two lines pin the defaults: true
    // and 10. The Bomb above has to write false to get false.
    EXPECT_TRUE(bonuses.Bonuses[2].DontShowOnUI);
    EXPECT_EQ(bonuses.Bonuses[2].UnitsCount, 10);
    ASSERT_EQ(bonuses.Traits.size(), 1u);
    EXPECT_FLOAT_EQ(bonuses.Traits[0].BoostFactor, 0.6f);
    // Without the section the template has no schedule at all, which differs from having an empty
    // one.
    EXPECT_FALSE(LevelTemplateLoader::FromJson(VALID, "levels/level_03.json").Template->Bonuses);
}

TEST(LevelTemplateLoader, ReadsACellsLoot) {
    json document = VALID;
    // The loot goes on the second cell because the first belongs to the player at the start, where
    // loot is refused.
    document["cells"][1]["loot"] = json::parse(R"({"view": "pouch", "rewardFactor": 0.5, "rewardView": 8})");
    LevelTemplateLoad load = LevelTemplateLoader::FromJson(document, "levels/level_03.json");
    for (const auto& problem : load.Problems) ADD_FAILURE() << problem;
    ASSERT_TRUE(load);
    // A cell without the field has no loot, rather than loot with default values.
    EXPECT_FALSE(load.Template->Cells[0].Loot);
    ASSERT_TRUE(load.Template->Cells[1].Loot);
    EXPECT_EQ(load.Template->Cells[1].Loot->View, LootViewKind::Pouch);
    EXPECT_FLOAT_EQ(load.Template->Cells[1].Loot->RewardFactor, 0.5f);
    EXPECT_EQ(load.Template->Cells[1].Loot->RewardView, 8);
}

// Loading must go on after the first problem, so that an author can correct a document in one
// round.
TEST(LevelTemplateLoader, ReportsEveryProblemOfADocumentAtOnce) {
    json document = VALID;
    document["cells"][0]["power"] = -3;
    document["cells"][1]["hitRadius"] = "big";
    document["marchingSpeed"] = -1;
    LevelTemplateLoad load = LevelTemplateLoader::FromJson(document, "x.json");
    EXPECT_FALSE(load);
    // Exactly three: a hitRadius that is not a number must not lead to a second complaint that the
    // triggerRadius is smaller than it.
    EXPECT_EQ(load.Problems.size(), 3u) << ::testing::PrintToString(load.Problems);
}

TEST(LevelTemplateLoader, TheNameDefaultsToTheFileAndOtherSectionsAreKept) {
    json document = VALID;
    // An unknown section at the top level is accepted, unlike an unknown field inside a cell,
    // which is a problem.
    document["music"] = json::parse(R"({"track": 3})");
    LevelTemplateLoad load = LevelTemplateLoader::FromJson(document, "levels/level_07.json");
    ASSERT_TRUE(load);
    // The default is the file name without its folder and extension: levels/level_07.json gives
    // level_07.
    EXPECT_EQ(load.Template->Name, "level_07");
    EXPECT_EQ(load.Template->Document["music"]["track"], 3);
}

}  // namespace
}  // namespace cf
