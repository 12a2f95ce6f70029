#include "app/battle/BalanceReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"

namespace cf {
namespace {

using ::testing::HasSubstr;

class BalanceReportTest : public ::testing::Test {
protected:
    testing::ContentCopy _folder;
    GameContentLoad _load = GameContentLoader::Load(_folder.Path());
};

TEST_F(BalanceReportTest, TablesEveryLevelWithItsWinsAndMedians) {
    BalanceOptions options;
    options.Seeds = {1, 2};
    options.ProvenLevels = 2;
    BalanceReport report(_load.Content, options);
    int battles = 0;
    report.Play([&](const BattleResult&) { ++battles; });
    EXPECT_EQ(battles, 4);
    EXPECT_TRUE(report.FirstLevelsProven());
    const std::string text = report.Markdown();
    EXPECT_THAT(text, HasSubstr("| level | name | wins of 2 | lost | undecided | median time (s) | median turns | first win |"));
    EXPECT_THAT(text, HasSubstr("| 1 | skirmish | 2 | 0 | 0 | "));
    EXPECT_THAT(text, HasSubstr("| 2 | behind_the_wall | 2 | 0 | 0 | "));
    EXPECT_THAT(text, HasSubstr("The first 2 levels won at every seed within 300 s: yes."));
}

// A level no seed wins is tried with further seeds, and the report says none was found.
TEST_F(BalanceReportTest, SearchesFurtherSeedsForALevelNeverWon) {
    BalanceOptions options;
    options.Bot = "idle";
    options.Seeds = {1};
    options.TimeLimit = 2.0;
    options.LastSearchSeed = 3;
    BalanceReport report(_load.Content, options);
    std::vector<std::uint64_t> seeds;
    report.Play([&](const BattleResult& result) { seeds.push_back(result.Seed); });
    EXPECT_EQ(seeds, (std::vector<std::uint64_t>{1, 2, 3, 1, 2, 3}));
    EXPECT_FALSE(report.FirstLevelsProven());
    EXPECT_THAT(report.Markdown(), HasSubstr("| 1 | skirmish | 0 | 0 | 1 | - | - | none found |"));
}

}  // namespace
}  // namespace cf
