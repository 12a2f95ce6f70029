/*
 * Checks the loaders that turn authored JSON into enemy data: the reaction tuning and the per-team
 * settings of a level. Tuning cases begin with one good document, change a single place in it and
 * expect a single problem that names file and field. Settings cases put an entry under Enemy_2 in
 * a level template and expect either its values, or one problem and no entry for that team. The
 * loaders return their problems in a list next to the data, so the tests compare messages instead
 * of catching exceptions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ai/EnemySettingsLoader.h"
#include "game/ai/EnemyTuningLoader.h"
#include "game/map/LevelTemplate.h"

namespace cf {
namespace {

using nlohmann::json;

// Climbs from tests/game/ai three levels up. If the compiler was given a relative path, __FILE__
// and this result are relative too, and the tests depend on the working directory.
std::filesystem::path RepositoryRoot() { return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".."; }

// Returns a fresh document on each call, so a case can edit its copy freely. It also shows what is
// allowed: testValues may be left out, a delay may have equal ends, and the shortest wait may be
// 0.
json GoodTuning() {
    return json::parse(R"({
        "counterAttack": {"defaultChance": 0.1, "delay": [1, 2]},
        "dodge": {"defaultChance": 0.2, "testValues": "0.1,0.3", "delay": [0.5, 0.5]},
        "defend": {"defaultChance": 0.3, "delay": [0, 1]},
        "stopAttack": {"defaultChance": 0.4},
        "skipLevelsForDifficulty": 4
    })");
}

TEST(EnemyTuningLoaderTest, TheShippedTuningIsValid) {
    // Reads the real content file, so an edit there that breaks a loader rule fails this test and
    // prints the first problem.
    const EnemyTuningLoad load = EnemyTuningLoader::Load(RepositoryRoot() / "content" / "enemy_tuning.json");
    EXPECT_TRUE(load.Ok()) << load.Problems.front();
}

TEST(EnemyTuningLoaderTest, ReadsEveryField) {
    const EnemyTuningLoad load = EnemyTuningLoader::FromJson(GoodTuning(), "tuning.json");
    // Stops the test here on a failed load, as the values below would then say little. The
    // compared chances and delays differ between sections, so a loader that mixed two sections up
    // would be noticed.
    ASSERT_TRUE(load.Ok()) << load.Problems.front();
    EXPECT_FLOAT_EQ(load.Tuning.CounterAttack.Chance.DefaultValue, 0.1f);
    EXPECT_EQ(load.Tuning.CounterAttack.Delay, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(load.Tuning.Dodge.Chance.TestValues, "0.1,0.3");
    EXPECT_EQ(load.Tuning.Defend.Delay, glm::vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(load.Tuning.StopAttack.DefaultValue, 0.4f);
    EXPECT_EQ(load.Tuning.SkipLevelsForDifficulty, 4);
}

// One edit to the good document and the problem it must cause. Pointer is a JSON Pointer, so it
// can reach a nested member such as /dodge/delay.
struct TuningProblem {
    std::string Pointer;  // where the bad value goes
    json Value;           // null: the member is removed
    std::string Message;  // what the one problem says
};

class EnemyTuningProblemTest : public ::testing::TestWithParam<TuningProblem> {};

TEST_P(EnemyTuningProblemTest, NamesFileAndFieldAndKeepsTheBuiltInValue) {
    json document = GoodTuning();
    const json::json_pointer at(GetParam().Pointer);
    // Assigning null would leave the member in place with a null value, which is not the same as a
    // missing one. So the member is erased from its parent: for /dodge/delay that is "delay" in
    // /dodge, and for /counterAttack the parent is the whole document. The other branch also
    // creates members that don't exist yet, which the misspelt field needs.
    if (GetParam().Value.is_null())
        document[at.parent_pointer()].erase(at.back());
    else
        document[at] = GetParam().Value;

    const EnemyTuningLoad load = EnemyTuningLoader::FromJson(document, "tuning.json");
    // The size can be wrong because the list is empty, so the message checks for that before it
    // calls front().
    ASSERT_EQ(load.Problems.size(), 1u) << (load.Problems.empty() ? "" : load.Problems.front());
    EXPECT_EQ(load.Problems.front(), GetParam().Message);

    // A default-constructed tuning holds the built-in values. After [2, 1] is refused for the
    // dodge delay, the result must be this default and not the refused pair.
    const EnemyTuning builtIn;
    if (GetParam().Pointer == "/dodge/delay") {
        EXPECT_EQ(load.Tuning.Dodge.Delay, builtIn.Dodge.Delay);
    }
    if (GetParam().Pointer == "/skipLevelsForDifficulty") {
        EXPECT_EQ(load.Tuning.SkipLevelsForDifficulty, builtIn.SkipLevelsForDifficulty);
    }
}

// Messages are compared whole, so rewording one in the loader means changing it here. The delay
// has separate cases for order, sign, length and absence. With "deley" the correct delay is still
// present, so just the unknown field is reported, and removing all of /counterAttack gives one
// problem rather than one for each member inside it.
INSTANTIATE_TEST_SUITE_P(
    Fields, EnemyTuningProblemTest,
    ::testing::Values(
        TuningProblem{"/dodge/delay", json::array({2, 1}),
                      "tuning.json: /dodge/delay: the longest wait must not be shorter than the shortest"},
        TuningProblem{"/dodge/delay", json::array({-1, 1}),
                      "tuning.json: /dodge/delay: must be 0 or more seconds, the longest above 0"},
        TuningProblem{"/dodge/delay", json::array({1}), "tuning.json: /dodge/delay: must be [shortest, longest] seconds"},
        TuningProblem{"/dodge/delay", nullptr, "tuning.json: /dodge/delay: is missing"},
        TuningProblem{"/defend/defaultChance", 1.5, "tuning.json: /defend/defaultChance: must be a chance from 0 to 1"},
        TuningProblem{"/defend/defaultChance", "high", "tuning.json: /defend/defaultChance: must be a number"},
        TuningProblem{"/stopAttack/testValues", "1,,0",
                      "tuning.json: /stopAttack/testValues: must be numbers separated by \",\" (\"0.2,0.5\") or empty"},
        TuningProblem{"/counterAttack/deley", json::array({1, 2}), "tuning.json: /counterAttack/deley: is not a known field"},
        TuningProblem{"/counterAttack", nullptr, "tuning.json: /counterAttack: is missing"},
        TuningProblem{"/skipLevelsForDifficulty", -1, "tuning.json: /skipLevelsForDifficulty: must be 0 or more"},
        TuningProblem{"/skipLevelsForDifficulty", 2.5,
                      "tuning.json: /skipLevelsForDifficulty: must be an integer from -2147483648 to 2147483647"}));

TEST(EnemyTuningLoaderTest, ABrokenFileIsReportedWithItsPosition) {
    // The text breaks off on its second line, after the colon. Only the file name and line number
    // are compared, which leaves the column and the parser's wording free to change.
    const EnemyTuningLoad load = EnemyTuningLoader::Parse("{\n  \"dodge\": ", "tuning.json");
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_TRUE(load.Problems.front().starts_with("tuning.json:2:")) << load.Problems.front();
}

// The settings entry of one team and what the loader must say about it.
struct SettingsCase {
    json Entry;
    std::string Message;  // empty: the entry is good
};

class EnemySettingsLoaderTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(EnemySettingsLoaderTest, ReadsAnEntryOrLeavesTheTeamOut) {
    LevelTemplate level;
    // The loader starts its messages with this file name, followed by the path of the entry inside
    // the level.
    level.File = "levels/level_03.json";
    level.Enemies.Set(TeamID::Enemy_2, GetParam().Entry);
    const EnemySettingsLoad load = EnemySettingsLoader::FromTemplate(level);
    EnemyAIData data;
    // Good entries end inside this branch. The expected numbers are fixed to 1.5, 3 and 2, so
    // another good case must use the same values or bring its own expectations.
    if (GetParam().Message.empty()) {
        EXPECT_TRUE(load.Problems.empty());
        ASSERT_TRUE(load.Enemies.TryGetValue(TeamID::Enemy_2, data));
        EXPECT_EQ(data.MinMaxAttackInterval, glm::vec2(1.5f, 3.0f));
        EXPECT_EQ(data.AllowedAttackPlayerTurn, 2);
        return;
    }
    // One bad field drops the whole team, even when its other fields are fine.
    EXPECT_FALSE(load.Enemies.TryGetValue(TeamID::Enemy_2, data));
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_EQ(load.Problems.front(), GetParam().Message);
}

// The pair {0, 0} is in the right order but still fails, because the longest wait must be above 0.
// An allowedAttackPlayerTurn of 0 is valid: the entry without an interval has it and reports just
// the missing interval. An unknown field such as "speed" is enough to lose the team.
INSTANTIATE_TEST_SUITE_P(
    Entries, EnemySettingsLoaderTest,
    ::testing::Values(
        SettingsCase{{{"minMaxAttackInterval", {1.5, 3}}, {"allowedAttackPlayerTurn", 2}}, ""},
        SettingsCase{{{"minMaxAttackInterval", {4, 3}}, {"allowedAttackPlayerTurn", 2}},
                     "levels/level_03.json: /enemies/Enemy_2/minMaxAttackInterval: the longest wait must not be "
                     "shorter than the shortest"},
        SettingsCase{{{"minMaxAttackInterval", {0, 0}}, {"allowedAttackPlayerTurn", 2}},
                     "levels/level_03.json: /enemies/Enemy_2/minMaxAttackInterval: must be 0 or more seconds, the "
                     "longest above 0"},
        SettingsCase{{{"minMaxAttackInterval", {1, 3}}, {"allowedAttackPlayerTurn", -1}},
                     "levels/level_03.json: /enemies/Enemy_2/allowedAttackPlayerTurn: must be 0 or more"},
        SettingsCase{{{"allowedAttackPlayerTurn", 0}},
                     "levels/level_03.json: /enemies/Enemy_2/minMaxAttackInterval: is missing"},
        SettingsCase{{{"minMaxAttackInterval", {1, 3}}, {"allowedAttackPlayerTurn", 0}, {"speed", 2}},
                     "levels/level_03.json: /enemies/Enemy_2/speed: is not a known field"}));

}  // namespace
}  // namespace cf
