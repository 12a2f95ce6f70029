/*
 * Feeds command lines to ParseOptions and checks either the refusal, by exit code and the text on
 * standard error, or the values taken. Each test goes through ParseArgs, which catches what the
 * parser prints, so a failed expectation can show the parser's own words.
 */
#include "app/Options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Parse {
    ParsedOptions Parsed;
    std::string Errors;  // what the parser printed for the person at the terminal
};

// The arguments are taken by value because argv needs writable characters.
Parse ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "cellfront");
    // The pointers lead into the strings of `args`, so the program name has to be inserted before
    // this: a later insertion could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    ::testing::internal::CaptureStderr();
    // Parsing has to happen between the start and the end of the capture; Errors starts empty and
    // is filled once the capture has ended.
    Parse result{ParseOptions(static_cast<int>(argv.size()), argv.data()), {}};
    result.Errors = ::testing::internal::GetCapturedStderr();
    return result;
}

TEST(Options, RefusesNumbersOutsideTheirRangeInPlainWords) {
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    // Each message is only a part of the output, so further cases of one option give just the
    // refused text. 18446744073709551616 is one above the largest unsigned 64-bit number and would
    // wrap to 0 if the overflow went unnoticed.
    const std::vector<Case> cases{
        {{"--frames", "0"}, "--frames: must be a whole number from 1 to 1000000000000, not '0'"},
        {{"--levels", "0"}, "--levels: must be a whole number from 1 to 1000000, not '0'"},
        {{"--level", "-1"}, "--level: must be a whole number from 0 to 1000000, not '-1'"},
        {{"--level", "2.5"}, "--level: must be a whole number from 0 to 1000000, not '2.5'"},
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--time-limit", "nan"}, "--time-limit: must be a number of seconds above 0 and at most 1000000, not 'nan'"},
        {{"--time-limit", "inf"}, "not 'inf'"},
        {{"--time-limit", "0"}, "not '0'"},
        {{"--time-server", "http://time.example.cn/"}, "--time-server: must be an https:// address"},
        {{"--time-server", "https://"}, "--time-server: must be an https:// address"},
        {{"--store", "paid"}, "--store: paid not in {none,simulated}"},
        {{"--battle-only", "--bonuses", "yes"}, "--bonuses: yes not in {on,off}"},
        {{"--bonuses", "on"}, "--bonuses requires --battle-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.front() + " " + c.Args.back());
        const Parse parse = ParseArgs(c.Args);
        // A missing exit code becomes 0 here, so a command line that was accepted fails the check
        // as well.
        EXPECT_NE(parse.Parsed.exitCode.value_or(0), 0);
        EXPECT_THAT(parse.Errors, HasSubstr(c.Message));
        // Bounds must be printed as plain numbers, not with the six decimals that printf's %f
        // gives.
        EXPECT_THAT(parse.Errors, Not(HasSubstr("0.000000")));
    }
}

TEST(Options, TakesTheEdgesOfEachRange) {
    // Seed and levels sit at their upper bounds, level and frames at their lower ones. The time
    // limit has to be above 0, so it has no smallest value to test and takes a small one.
    const Parse parse = ParseArgs({"--seed", "18446744073709551615", "--level", "0", "--levels", "1000000", "--frames", "1",
                                   "--time-limit", "0.5"});
    ASSERT_FALSE(parse.Parsed.exitCode) << parse.Errors;
    const Options& o = parse.Parsed.options;
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(o.level, 0);
    EXPECT_EQ(o.levels, 1000000);
    EXPECT_EQ(o.frames, 1u);
    EXPECT_DOUBLE_EQ(o.timeLimit, 0.5);
}

// Lone battles have no bonuses unless asked for.
TEST(Options, BattleOnlyPlaysBonusesWhenAskedFor) {
    struct Case {
        std::vector<std::string> Args;
        bool Bonuses;
    };
    // The first case leaves --bonuses out and so shows the default; the other two spell it out.
    for (const Case& c : std::vector<Case>{{{"--battle-only"}, false},
                                           {{"--battle-only", "--bonuses", "off"}, false},
                                           {{"--battle-only", "--bonuses", "on"}, true}}) {
        SCOPED_TRACE(c.Args.back());
        const Parse parse = ParseArgs(c.Args);
        ASSERT_FALSE(parse.Parsed.exitCode) << parse.Errors;
        EXPECT_EQ(parse.Parsed.options.bonuses, c.Bonuses);
    }
}

}  // namespace
}  // namespace cf
