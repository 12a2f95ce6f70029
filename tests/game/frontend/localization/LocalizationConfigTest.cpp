/*
 * Checks how a localization config turns its XML tables into key-to-text maps and how it reports
 * faulty tables. The GetMap tests follow the fallback path: the requested language's table, then
 * the default language's, then an empty map, with the log showing which steps speak up. The
 * validation tests compare the returned problem lines with the logged ones. Log checks work only
 * for lines written while a LogCapture exists, so it is created before the call under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/frontend/localization/LocalizationConfig.h"
#include "game/frontend/localization/LocalizationFixtures.h"

namespace cf {
namespace {

using testing::BROKEN_TABLE;
using testing::Config;
using testing::EN_TABLE;
using testing::Table;
using testing::TwoLanguages;
using testing::ZH_TABLE;

// Turns a missing key into a visible placeholder, so a failed comparison prints a readable value
// instead of following a null pointer.
std::string TextOf(const LanguageMap& map, const std::string& key) {
    const std::string* text = map.Find(key);
    return text ? *text : "(missing)";
}

TEST(LocalizationConfigMap, LanguageWithAValidTableUsesIt) {
    const LanguageMap map = TwoLanguages().GetMap(Language::English);
    EXPECT_EQ(TextOf(map, "settings_title"), "Settings");
    // A valid table is used alone: keys it lacks are not filled in from the default table.
    EXPECT_FALSE(map.Contains("only_zh"));
}

TEST(LocalizationConfigMap, LanguageWithoutATableUsesTheDefaultQuietly) {
    LogCapture log;
    EXPECT_EQ(TextOf(TwoLanguages().GetMap(Language::Unknown), "settings_title"), "设置");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LocalizationConfigMap, TableThatDoesNotParseFallsBackToTheDefaultWithAWarning) {
    LogCapture log;
    const LanguageMap map = TwoLanguages(BROKEN_TABLE).GetMap(Language::English);
    // The text comes from the default table although the broken one holds a "level" entry too. In
    // the message below, column 36 is the L of the closing Language tag: the tag opens at column
    // 34, after 33 characters.
    EXPECT_EQ(TextOf(map, "level"), "关卡");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "[en.xml] is not a valid language table (line 1, column 36: malformed XML: Start-end tags mismatch); "
              "English falls back to the default language ChineseSimplified");
}

TEST(LocalizationConfigMap, TableRejectedForAMissingKeyAttributeFallsBackToTheDefault) {
    // Only the second entry lacks its key, but the whole table is rejected, so even the
    // well-formed "level" entry is not used.
    const std::string english = "<Language><Text key=\"level\">Level</Text><Text>Settings</Text></Language>";
    EXPECT_EQ(TextOf(TwoLanguages(english).GetMap(Language::English), "level"), "关卡");
}

TEST(LocalizationConfigMap, NoValidDefaultTableGivesAnEmptyMapAndAnError) {
    const LocalizationConfig config = Config(Language::ChineseSimplified, {{Language::ChineseSimplified, "zh.xml", BROKEN_TABLE},
                                                                          {Language::English, "en.xml", BROKEN_TABLE}});
    LogCapture log;
    EXPECT_TRUE(config.GetMap(Language::English).Empty());
    EXPECT_TRUE(log.Contains("No valid language table for the default language ChineseSimplified"));
    // A config with no tables at all ends in the same empty map as one whose tables are all
    // broken.
    EXPECT_TRUE(Config(Language::English, {}).GetDefaultMap().Empty());
}

TEST(LocalizationConfigMap, EachMapIsAFreshParse) {
    const LocalizationConfig config = TwoLanguages();
    LanguageMap first = config.GetMap(Language::English);
    // Changes only this copy; the next GetMap must not see the added key.
    first.Add("added", "x");
    EXPECT_FALSE(config.GetMap(Language::English).Contains("added"));
}

struct ValidationCase {
    const char* Name;
    std::string Zh;
    std::string En;
    std::vector<std::string> Lines;
};

class ConfigValidation : public ::testing::TestWithParam<ValidationCase> {};

// A config with problems logs exactly the lines it returns. One without problems returns an empty
// list but still logs a single success line, hence the two branches.
TEST_P(ConfigValidation, ReportsEveryProblemOnItsOwnLine) {
    const ValidationCase& c = GetParam();
    const LocalizationConfig config = Config(Language::ChineseSimplified,
                                             {{Language::ChineseSimplified, "zh.xml", c.Zh}, {Language::English, "en.xml", c.En}});
    LogCapture log;
    EXPECT_EQ(config.Validate(), c.Lines);
    if (c.Lines.empty())
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"<color=green>Localization Config Succes Validation!</color>"});
    else
        EXPECT_EQ(log.Lines(), c.Lines);
}

const std::string ZH_ABC = Table({{"a", "甲"}, {"b", "乙"}, {"c", "丙"}});

// Key order doesn't matter, and an element holding only an empty child counts as empty text. A
// table that can't be read yields just its own line and no key comparison: in DuplicateKey the
// English table also lacks "c", and in DefaultTableDoesNotParse nothing is said about the English
// "a".
INSTANTIATE_TEST_SUITE_P(
    Tables, ConfigValidation,
    ::testing::Values(
        ValidationCase{"SameKeysPass", ZH_ABC, Table({{"c", "C"}, {"a", "A"}, {"b", "B"}}), {}},
        ValidationCase{"MissingKeysInDefaultOrder",
                       ZH_ABC,
                       Table({{"b", "B"}}),
                       {"[en.xml] doesn't contain a key a", "[en.xml] doesn't contain a key c"}},
        ValidationCase{"EmptyTexts",
                       ZH_ABC,
                       "<Language><T key=\"a\"/><T key=\"b\">B</T><T key=\"c\"><b></b></T></Language>",
                       {"[en.xml] empty or null string in key a", "[en.xml] empty or null string in key c"}},
        ValidationCase{"ExtraKey",
                       ZH_ABC,
                       Table({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}),
                       {"[en.xml] has a key that [zh.xml] doesn't contain: d"}},
        ValidationCase{"EmptyDefaultText",
                       Table({{"a", "甲"}, {"b", ""}}),
                       Table({{"a", "A"}, {"b", "B"}}),
                       {"[zh.xml] empty or null string in key b"}},
        ValidationCase{"DuplicateKey",
                       ZH_ABC,
                       "<Language>\n<T key=\"a\">A</T>\n<T key=\"b\">B</T>\n<T key=\"a\">C</T>\n</Language>",
                       {"[en.xml] is not a valid language table: line 4: the key \"a\" occurs twice (first on line 2)"}},
        ValidationCase{"DefaultTableDoesNotParse",
                       "<Language>",
                       Table({{"a", "A"}}),
                       {"[zh.xml] is not a valid language table: line 1, column 10: malformed XML: Start-end tags mismatch"}}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(ConfigValidationWithoutTables, DefaultLanguageWithoutATableIsReported) {
    const LocalizationConfig config = Config(Language::ChineseSimplified, {{Language::English, "en.xml", EN_TABLE}});
    EXPECT_EQ(config.ValidationLines(), std::vector<std::string>{"The default language ChineseSimplified has no language table"});
}

TEST(ConfigValidationWithoutTables, ValidationLinesWriteNothing) {
    LogCapture log;
    // There is something to report because the fixture's English table lacks "only_zh"; without a
    // real problem the silence checked next would prove little.
    EXPECT_FALSE(TwoLanguages().ValidationLines().empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace cf
