/*
 * Tests loading localization content from disk, both the tables in the content folder and small
 * folders written for one test. Load reads localization/config.json and the table files it names,
 * and gathers problems in a list while still returning a config. Validate puts those load problems
 * ahead of the problems inside the tables and logs them all. The last tests cover the mapping from
 * device codes and content names to languages, where unknown codes and unknown names give
 * different results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/frontend/localization/Language.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationFixtures.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using testing::Table;
using testing::TempDir;

// Climbs four folders from this source file, past localization, frontend, game and tests, to the
// content folder beside tests. Moving this file to another depth means changing the number of
// steps.
const std::filesystem::path CONTENT = std::filesystem::path(__FILE__).parent_path() / "../../../../content";

// Sorting lets two tables be compared by their keys alone, whatever order the entries have.
std::vector<std::string> SortedKeys(const LanguageMap& map) {
    std::vector<std::string> keys = map.Keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(ShippedLocalization, PassesValidationWithTheSuccessLine) {
    LogCapture log;
    EXPECT_EQ(LocalizationContent::Validate(CONTENT), std::vector<std::string>{});
    EXPECT_TRUE(log.Contains("<color=green>Localization Config Succes Validation!</color>"));
}

TEST(ShippedLocalization, ChineseIsTheDefaultAndBothTablesHaveTheSameKeys) {
    const LocalizationContentLoad load = LocalizationContent::Load(CONTENT);
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element, so front() is not called on an empty list.
    ASSERT_TRUE(load.Problems.empty()) << load.Problems.front();
    EXPECT_EQ(load.Config.DefaultLanguage(), Language::ChineseSimplified);
    ASSERT_EQ(load.Config.TextAssets().Count(), 2u);
    // A table that fell back to the default would log a warning. Without the empty-log check
    // below, a broken English table would yield the Chinese map and the key comparison would pass
    // for the wrong reason.
    LogCapture log;
    const LanguageMap zh = load.Config.GetMap(Language::ChineseSimplified);
    const LanguageMap en = load.Config.GetMap(Language::English);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_FALSE(zh.Empty());
    EXPECT_EQ(SortedKeys(zh), SortedKeys(en));
    EXPECT_EQ(*zh.Find("settings_title"), "设置");
    EXPECT_EQ(*en.Find("settings_title"), "Settings");
}

// A temporary content root. The localization subfolder is created up front so that Write can put
// files straight into it.
struct ContentFolder {
    TempDir dir;
    ContentFolder() { std::filesystem::create_directories(dir.Path() / "localization"); }
    void Write(const std::string& name, const std::string& text) const { dir.Write("localization/" + name, text); }
};

// An empty Problems list means that the config must load without complaint.
struct ConfigCase {
    const char* Name;
    const char* Config;
    std::vector<std::string> Problems;
};

class BadConfig : public ::testing::TestWithParam<ConfigCase> {};

// Both tables exist in every case, so a reported file problem comes from what the config names.
// Comparing the whole list also shows that one bad field doesn't stop the reading of later ones.
TEST_P(BadConfig, IsReportedByFileAndPointerAndTheRestIsStillRead) {
    ContentFolder content;
    content.Write("zh.xml", Table({{"a", "甲"}}));
    content.Write("en.xml", Table({{"a", "A"}}));
    content.Write("config.json", GetParam().Config);
    EXPECT_EQ(LocalizationContent::Load(content.dir.Path()).Problems, GetParam().Problems);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, BadConfig,
    ::testing::Values(
        ConfigCase{"Sound",
                   R"({"defaultLanguage": "ChineseSimplified", "textAssets": [{"language": "English", "file": "en.xml"}]})",
                   {}},
        ConfigCase{"SyntaxError", "{\n  \"defaultLanguage\": ,\n}",
                   {"localization/config.json:2:22: syntax error while parsing value - unexpected ','; expected '[', '{', or a literal"}},
        ConfigCase{"NotAnObject", "[]",
                   {"localization/config.json: must be an object with \"defaultLanguage\" and \"textAssets\""}},
        ConfigCase{"UnknownLanguages",
                   R"({"defaultLanguage": "Klingon", "textAssets": [{"language": "Elvish", "file": "zh.xml"}, {"language": "English", "file": "en.xml"}]})",
                   {"localization/config.json: /defaultLanguage: must be a language name: ChineseSimplified or English",
                    "localization/config.json: /textAssets/0/language: must be a language name: ChineseSimplified or English"}},
        ConfigCase{"MissingFileField",
                   R"({"defaultLanguage": "English", "textAssets": [{"language": "English"}]})",
                   {"localization/config.json: /textAssets/0/file: must be the name of a table file beside the config"}},
        ConfigCase{"LanguageTwice",
                   R"({"defaultLanguage": "English", "textAssets": [{"language": "English", "file": "en.xml"}, {"language": "English", "file": "zh.xml"}]})",
                   {"localization/config.json: /textAssets/1/language: English already has a table"}},
        ConfigCase{"TableFileMissing",
                   R"({"defaultLanguage": "English", "textAssets": [{"language": "English", "file": "fr.xml"}]})",
                   {"localization/fr.xml: can't open: No such file or directory (named by localization/config.json at "
                    "/textAssets/0/file)"}},
        ConfigCase{"TableFileIsAFolder",
                   R"({"defaultLanguage": "English", "textAssets": [{"language": "English", "file": "."}]})",
                   {"localization/.: is a folder, not a file (named by localization/config.json at /textAssets/0/file)"}},
        ConfigCase{"NoTableList", R"({"defaultLanguage": "English"})",
                   {"localization/config.json: /textAssets: must be a list of {\"language\", \"file\"} entries"}}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(LocalizationContentLoad, MissingConfigGivesAConfigWithoutTables) {
    TempDir empty;
    const LocalizationContentLoad load = LocalizationContent::Load(empty.Path());
    EXPECT_EQ(load.Problems, std::vector<std::string>{"localization/config.json: can't open: No such file or directory"});
    // Even without a config file the result has a usable default language, just no tables.
    EXPECT_EQ(load.Config.DefaultLanguage(), Language::ChineseSimplified);
    EXPECT_EQ(load.Config.TextAssets().Count(), 0u);
}

TEST(LocalizationContentValidation, ListsLoadProblemsThenTableProblemsAndLogsThem) {
    ContentFolder content;
    content.Write("zh.xml", Table({{"a", "甲"}, {"b", "乙"}}));
    content.Write("en.xml", "<Language><T key=\"a\">A</T><T key=\"a\">B</T></Language>");
    // The third entry names nl.xml, which is never written. Its language is refused first, so the
    // expected list holds no line about a file that can't be opened.
    content.Write("config.json", R"({"defaultLanguage": "ChineseSimplified", "textAssets": [
        {"language": "ChineseSimplified", "file": "zh.xml"}, {"language": "English", "file": "en.xml"},
        {"language": "Dutch", "file": "nl.xml"}]})");
    const std::vector<std::string> expected{
        "localization/config.json: /textAssets/2/language: must be a language name: ChineseSimplified or English",
        "[en.xml] is not a valid language table: line 1: the key \"a\" occurs twice (first on line 1)"};
    LogCapture log;
    EXPECT_EQ(LocalizationContent::Validate(content.dir.Path()), expected);
    EXPECT_EQ(log.Lines(), expected);
}

struct CodeCase {
    const char* Code;
    Language Expected;
};

TEST(LanguageCodes, MapDeviceAndCommandLineCodes) {
    // Letter case is ignored, and both a hyphen and an underscore may separate the region. Codes
    // that are empty, too short or unsupported give Unknown rather than an error.
    const std::vector<CodeCase> cases{{"zh", Language::ChineseSimplified}, {"zh-CN", Language::ChineseSimplified},
                                      {"ZH_cn", Language::ChineseSimplified}, {"en", Language::English},
                                      {"en-US", Language::English},           {"fr", Language::Unknown},
                                      {"", Language::Unknown},                {"e", Language::Unknown}};
    for (const CodeCase& c : cases) EXPECT_EQ(LanguageFromCode(c.Code), c.Expected) << c.Code;
}

TEST(LanguageNames, RoundTripAndUnknownIsNotAContentName) {
    for (Language language : {Language::ChineseSimplified, Language::English})
        EXPECT_EQ(LanguageFromName(LanguageName(language)), language);
    // Names are stricter than codes: the case must match, and Unknown, though a Language value,
    // can't be named in content.
    EXPECT_EQ(LanguageFromName("Unknown"), std::nullopt);
    EXPECT_EQ(LanguageFromName("english"), std::nullopt);
}

}  // namespace
}  // namespace cf
