/*
 * Plays small balance reports over the fixture levels and checks the order of the battles Play
 * hands to its callback, then the verdict and the Markdown table drawn from them. Play comes first
 * in both tests, since the other two calls are asked about the battles it played.
 */
#include "app/battle/BalanceReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"

namespace cf {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

class BalanceReportTest : public ::testing::Test {
protected:
    // Has to stand above `_load`: members are initialised in this order, and the loader reads from
    // this folder.
    testing::ContentCopy _folder;
    GameContentLoad _load = GameContentLoader::Load(_folder.Path());
};

TEST_F(BalanceReportTest, TablesEveryLevelWithEachBotsWinsAndMediansSideBySide) {
    BalanceOptions options;
    options.Seeds = {1, 2};
    options.ProvenLevels = 2;
    BalanceReport report(_load.Content, options);
    std::vector<std::string> bots;
    report.Play([&](const std::string& bot, const BattleResult&) { bots.push_back(bot); });
    // Two levels, two bots and two seeds make eight battles: both seeds of one bot, then the other
    // bot, then the next level.
    EXPECT_EQ(bots, (std::vector<std::string>{"greedy", "greedy", "casual", "casual", "greedy", "greedy", "casual", "casual"}));
    EXPECT_TRUE(report.FirstLevelsProven());
    const std::string text = report.Markdown();
    EXPECT_THAT(text, HasSubstr("| level | name | greedy: won/lost/undecided | greedy: median time (s) | greedy: median turns |"
                                " casual: won/lost/undecided | casual: median time (s) | casual: median turns | first win |"));
    // Times and turns are matched by pattern, so a change in a battle's length doesn't break the
    // test; the two wins at two seeds are fixed.
    EXPECT_THAT(text, ContainsRegex("\\| 1 \\| skirmish \\| 2/0/0 \\| [0-9.]+ \\| [0-9]+ \\| 2/0/0 \\| [0-9.]+ \\| [0-9]+ \\| greedy, seed 1, "));
    EXPECT_THAT(text, ContainsRegex("\\| 2 \\| behind_the_wall \\| 2/0/0 \\| .* \\| greedy, seed 1, "));
    EXPECT_THAT(text, HasSubstr("The first 2 levels won by the `greedy` bot at every seed within 300 s: yes."));
}

// A level no seed wins is tried with further seeds, and the report says none was found.
TEST_F(BalanceReportTest, SearchesFurtherSeedsForALevelNeverWon) {
    BalanceOptions options;
    options.Bots = {"idle"};
    options.Seeds = {1};
    options.TimeLimit = 2.0;
    // Seed 1 is the only one listed, and the search goes on up to and including 3, so each of the
    // two levels is played with 1, 2 and 3.
    options.LastSearchSeed = 3;
    BalanceReport report(_load.Content, options);
    std::vector<std::uint64_t> seeds;
    report.Play([&](const std::string&, const BattleResult& result) { seeds.push_back(result.Seed); });
    EXPECT_EQ(seeds, (std::vector<std::uint64_t>{1, 2, 3, 1, 2, 3}));
    EXPECT_FALSE(report.FirstLevelsProven());
    // The tally counts the listed seed alone: one undecided battle, although three were played.
    EXPECT_THAT(report.Markdown(), HasSubstr("| 1 | skirmish | 0/0/1 | - | - | none found |"));
}

}  // namespace
}  // namespace cf
