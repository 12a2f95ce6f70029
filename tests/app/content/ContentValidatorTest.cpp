/*
 * Checks that ContentValidator names each fault in a content folder by file and field, and stays
 * silent on sound content. Each test works on a ContentCopy, so it can spoil files freely, or
 * reads the shipped content without changing it. Faults in single values come from fixture folders
 * named in a parameter table, while faults in the folder's make-up are made by small functions
 * that edit a fresh copy. Nearly every expectation is the complete list of problems, so an extra
 * message fails a test just as a missing one does.
 */
#include "app/content/ContentValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"

namespace cf {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ContentCopy;

// Fault serves twice, as the fixture to use and as the name of the test, so it may hold only
// letters, digits and underscores.
struct FaultCase {
    const char* Fault;     // the fixture folder content_<Fault>
    const char* Expected;  // the one problem it must give, without the folder in front
};

// Empty, but TEST_P needs a fixture class that carries the parameter type.
class ContentValidatorFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContentValidatorFaults, ReportsTheFaultWithItsFileAndField) {
    const ContentCopy content({GetParam().Fault});
    const std::vector<std::string> problems = ContentValidator::Validate(content.Path());
    // Exactly one problem is allowed: a fault must not set off follow-up messages from other
    // checks. HasSubstr lets the folder's path stand in front.
    EXPECT_THAT(problems, ElementsAre(HasSubstr(GetParam().Expected)));
}

// To add a case, make its fixture folder and add a line here. Where two entries clash, the later
// one is blamed: the overlap of cells 0 and 1 is reported at /cells/1. In the syntax error, 3:24
// is the line and the column. The function at the end names each test after its fault, so the
// names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentValidatorFaults,
    ::testing::Values(
        FaultCase{"enemy_without_rules", "levels/level_01.json: /cells/2/team: Enemy_1 owns this cell but has no entry in /rules"},
        FaultCase{"enemy_without_settings", "levels/level_01.json: /cells/2/team: Enemy_1 owns this cell but has no entry in /enemies"},
        FaultCase{"duplicate_cell_name", "levels/level_01.json: /cells/1/name: 'home' is the name of an earlier cell"},
        FaultCase{"overlapping_cells", "levels/level_01.json: /cells/1/position: overlaps cell 'home' (/cells/0)"},
        FaultCase{"negative_start_power", "levels/level_01.json: /cells/2/power: must be from 0 to 100000"},
        FaultCase{"zero_growth_interval", "levels/level_01.json: /rules/Player/growthInterval: must be greater than 0"},
        FaultCase{"unreachable_cell", "levels/level_01.json: /cells/2: 'camp' can't be reached from 'home'"},
        FaultCase{"bad_json", "levels/level_01.json:3:24: syntax error"},
        FaultCase{"empty_storage", "levels/levels.json: /storages/0/levels: must name at least one level file"},
        FaultCase{"empty_rewards", "levels/levels.json: /rewards: must list the reward of at least one level"},
        FaultCase{"empty_upgrade_table", "upgrades.json: /PowerStart: must be a non-empty array"},
        FaultCase{"empty_restart_table", "restart_factors.json: /factors: must be a non-empty array"},
        FaultCase{"restart_counts_not_rising", "restart_factors.json: /factors/1/count: must be greater than the count of the entry before"},
        FaultCase{"bad_enemy_tuning", "enemy_tuning.json: /dodge/delay: the longest wait must not be shorter than the shortest"},
        FaultCase{"bad_localization", "localization/config.json: /defaultLanguage: must be a language name"},
        FaultCase{"bad_publisher", "publisher.json: /privacyPolicyUrl: must be an https:// address"},
        FaultCase{"bad_colour", "colors.json: /teams/Player/area: must be a colour written #RRGGBB or #RRGGBBAA"},
        FaultCase{"bad_stacks", "stacks.json: /teams/None/bodies/1/power: the minimum must not be above the maximum"},
        FaultCase{"bad_camera", "camera.json: /field_of_view: must be between 20 and 100 degrees"},
        FaultCase{"bad_bots", "bots.json: /casual/reactionSeconds: the longest must not be shorter than the shortest"},
        FaultCase{"bad_notifications", "notifications.json: /notifications/0/hoursNotifyOffset: must be a whole number of hours from 1 to 8760"}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.Fault); });

// Faults of the folder's make-up rather than of one value, made in a copy of the sound fixture.
struct LayoutCase {
    // Shown only in the trace of a failure, so unlike FaultCase::Fault it may contain spaces.
    const char* Name;
    std::function<void(const std::filesystem::path&)> Change;
    const char* Expected;  // the one problem it must give, without the folder in front
};

// Replaces the whole file. Binary mode keeps line ends as given, and the temporary stream closes
// at the end of the statement, so the text is on disk before the validator reads it.
void WriteFile(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// The file has to go first, because create_directory doesn't replace a file of the same name.
void ReplaceByFolder(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
}

// Rewrites the list of levels with a chosen second entry. Doubled braces are how fmt writes a
// literal brace, so the single {} is the only place filled in. The name goes in unescaped and must
// be fit for a JSON string.
void NameLevels(const std::filesystem::path& content, std::string_view second) {
    WriteFile(content / "levels" / "levels.json",
              fmt::format(R"({{"storages": [{{"name": "main", "levels": ["level_01.json", "{}"]}}], "rewards": [50, 60]}})", second));
}

// level_01 of the fixture with its third cell's line replaced.
void ChangeCamp(const std::filesystem::path& content, std::string_view campLine) {
    const auto path = content / "levels" / "level_01.json";
    std::ifstream in(path);
    // The whole text is read before WriteFile opens the same path, which empties it.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Relies on the fixture's layout: the cell must stand on a line of its own with this exact
    // indent. If it isn't found, replace throws std::out_of_range.
    const std::size_t start = text.find("    {\"name\": \"camp\"");
    // The newline itself stays, so the lines below keep their numbers. The new line brings no
    // comma, which fits because camp is the last cell.
    const std::size_t end = text.find('\n', start);
    WriteFile(path, text.replace(start, end - start, campLine));
}

TEST(ContentValidator, ReportsFaultsOfTheFolderByPathAndWhatNamesIt) {
    const std::vector<LayoutCase> cases{
        {"level entry empty", [](const auto& c) { NameLevels(c, ""); },
         "levels/levels.json: /storages/0/levels/1: \"\" names the folder"},
        {"level entry dot", [](const auto& c) { NameLevels(c, "."); },
         "levels/levels.json: /storages/0/levels/1: \".\" names the folder"},
        {"level file is a folder", [](const auto& c) { ReplaceByFolder(c / "levels" / "level_02.json"); },
         "levels/levels.json: /storages/0/levels/1: \"level_02.json\" names the folder"},
        {"table is a folder", [](const auto& c) { ReplaceByFolder(c / "upgrades.json"); },
         "upgrades.json: is a folder, not a file"},
        {"language table is a folder", [](const auto& c) { ReplaceByFolder(c / "localization" / "en.xml"); },
         "localization/en.xml: is a folder, not a file (named by localization/config.json at /textAssets/1/file)"},
        {"skins missing", [](const auto& c) { std::filesystem::remove(c / "skins.json"); }, "skins.json: can't open"},
        {"hud missing", [](const auto& c) { std::filesystem::remove(c / "hud.json"); }, "hud.json: can't open"},
        {"economy missing", [](const auto& c) { std::filesystem::remove(c / "economy.json"); }, "economy.json: can't open"},
        {"number out of range",
         [](const auto& c) {
             // 1e400 is beyond the largest double, about 1.8e308. The expected 13:114 is the
             // file's line and the column where the number starts: 113 characters stand before it,
             // so any change of spacing or names in this line moves the column.
             ChangeCamp(c, R"(    {"name": "camp", "position": [0.0, 3.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 1e400})");
         },
         "levels/level_01.json:13:114: number overflow parsing '1e400'"},
        {"cell out of view",
         [](const auto& c) {
             // Only the position is wrong: 30 units up the map instead of 3.
             ChangeCamp(c, R"(    {"name": "camp", "position": [0.0, 30.0], "hitRadius": 1.0, "triggerRadius": 1.5, "team": "Enemy_1", "power": 12})");
         },
         "levels/level_01.json: /cells/2/position: 'camp' is not all in the camera's view"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new copy for each case, so that one change can't add its problem to the next.
        const ContentCopy content;
        c.Change(content.Path());
        EXPECT_THAT(ContentValidator::Validate(content.Path()), ElementsAre(HasSubstr(c.Expected)));
    }
}

TEST(ContentValidator, FindsNothingInSoundContent) {
    // The ground for the fault cases: since the plain copy gives no problems, whatever they report
    // comes from their own change. The temporary copy lives until the whole statement ends, so the
    // folder outlasts the call.
    EXPECT_THAT(ContentValidator::Validate(ContentCopy().Path()), ::testing::IsEmpty());
}

TEST(ContentValidator, ReportsEveryProblemNotOnlyTheFirst) {
    // Three faults in three different files, so a validator that stopped at the first bad file
    // would fail. The order of the messages is left open.
    const ContentCopy content({"duplicate_cell_name", "empty_upgrade_table", "bad_publisher"});
    const std::vector<std::string> problems = ContentValidator::Validate(content.Path());
    EXPECT_THAT(problems, ::testing::UnorderedElementsAre(HasSubstr("/cells/1/name"), HasSubstr("/PowerStart"),
                                                          HasSubstr("/privacyPolicyUrl")));
}

TEST(ContentValidator, AFolderThatIsNotThereIsOneProblem) {
    // A missing folder must come back as an ordinary problem, not as an exception or a list of
    // every file that can't be opened.
    EXPECT_THAT(ContentValidator::Validate("/no/such/content"), ElementsAre(HasSubstr("/no/such/content: is not a content folder")));
}

TEST(ContentValidator, TheShippedContentIsSound) {
    EXPECT_THAT(ContentValidator::Validate(testing::ShippedContent()), ::testing::IsEmpty());
}

// Such a level plays (it ends at once), so it doesn't stop a game, but it is told.
// The check of a load reads each file it looks at once (the language tables among them).
TEST(ContentValidator, ReadsEachFileBesideTheLevelsOnce) {
    const std::filesystem::path content = testing::ShippedContent();
    // Loaded before the counter is read, so the load's own reading isn't counted. Validate is
    // handed the result.
    const GameContentLoad loaded = GameContentLoader::Load(content);
    const std::uint64_t before = testing::BytesReadSoFar();
    const std::vector<std::string> problems = ContentValidator::Validate(content, loaded);
    const std::uint64_t read = testing::BytesReadSoFar() - before;
    // The load has just read files, so a count still at zero means that the system offers none,
    // and the comparison below would prove nothing.
    if (before == 0) GTEST_SKIP() << "the system doesn't count the bytes read";
    EXPECT_THAT(problems, ElementsAre());
    EXPECT_LE(read, testing::DataBytes(content, false));
}

TEST(ContentValidator, ALevelDecidedAtItsStartIsAWarningNotAProblem) {
    const ContentCopy content({"decided_at_start"});
    // The same folder goes through both calls: Validate must keep silent about what Warnings
    // tells.
    EXPECT_THAT(ContentValidator::Validate(content.Path()), ::testing::IsEmpty());
    EXPECT_THAT(ContentValidator::Warnings(content.Path()),
                ElementsAre(HasSubstr("levels/level_01.json: /cells: no cell is an enemy's: the level is won")));
    // The counterpart: sound content gives no warnings, so the one above comes from the fixture's
    // fault.
    EXPECT_THAT(ContentValidator::Warnings(ContentCopy().Path()), ::testing::IsEmpty());
}

// Compares the full text, so wording, order and line ends all count. Problems come one to a line,
// then the closing line with their number, or "no problems" for an empty list.
TEST(ContentValidator, ReportEndsWithACountOfTheProblems) {
    std::ostringstream out;
    ContentValidator::WriteReport(out, "content", {"a.json: /x: bad", "b.json: /y: bad"});
    EXPECT_EQ(out.str(), "a.json: /x: bad\nb.json: /y: bad\nContent in content: 2 problems\n");
    std::ostringstream clean;
    ContentValidator::WriteReport(clean, "content", {});
    EXPECT_EQ(clean.str(), "Content in content: no problems\n");
    std::ostringstream warned;
    // Warnings are printed with a prefix but not counted, so a report with one warning still ends
    // in "no problems".
    ContentValidator::WriteReport(warned, "content", {}, {"c.json: /z: odd"});
    EXPECT_EQ(warned.str(), "warning: c.json: /z: odd\nContent in content: no problems\n");
}

}  // namespace
}  // namespace cf
