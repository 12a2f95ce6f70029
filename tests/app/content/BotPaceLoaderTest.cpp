/*
 * Feeds JSON text straight to BotPaceLoader::Parse and checks both of its results: the settings it
 * returns and the problems it appends to the caller's list. A bad value doesn't make the parse
 * fail as a whole, so the tests read the settings even when problems were reported.
 */
#include "app/content/BotPaceLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cf {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(BotPaceLoader, ReadsTheCasualBotsPace) {
    std::vector<std::string> problems;
    // The values also probe the limits: a range may have equal ends, as in [3.0, 3.0], and a
    // chance may be exactly 0 or 1.
    const BotPaceSettings settings = BotPaceLoader::Parse(R"({"casual": {
        "reactionSeconds": [0.5, 2.0], "secondsBetweenOrders": [3.0, 3.0], "lookSeconds": 0.75,
        "weakerChoiceChance": 0.0, "missedThreatChance": 1.0}})", "bots.json", problems);
    EXPECT_THAT(problems, IsEmpty());
    const CasualBotPace& pace = settings.Casual;
    EXPECT_EQ(pace.Reaction.Min, 0.5);
    EXPECT_EQ(pace.Reaction.Max, 2.0);
    EXPECT_EQ(pace.BetweenOrders.Min, 3.0);
    EXPECT_EQ(pace.BetweenOrders.Max, 3.0);
    EXPECT_EQ(pace.LookSeconds, 0.75);
    EXPECT_EQ(pace.WeakerChoiceChance, 0.0);
    EXPECT_EQ(pace.MissedThreatChance, 1.0);
}

// Each bad value is named with its field and keeps the built-in value.
TEST(BotPaceLoader, ReportsAValueOutOfItsRangeAndKeepsTheBuiltInOne) {
    struct Case {
        // The inside of the "casual" object; the test wraps it in the outer braces before parsing.
        const char* Casual;
        const char* Problem;
    };
    const std::vector<Case> cases{
        {R"("reactionSeconds": [2.0, 1.0])", "bots.json: /casual/reactionSeconds: the longest must not be shorter than the shortest"},
        {R"("reactionSeconds": [1.0])", "bots.json: /casual/reactionSeconds: must be [shortest, longest]"},
        {R"("reactionSeconds": [-1.0, 1.0])", "bots.json: /casual/reactionSeconds: must be from 0 to 30 seconds"},
        {R"("secondsBetweenOrders": [1.0, 1e9])", "bots.json: /casual/secondsBetweenOrders: must be from 0 to 120 seconds"},
        {R"("lookSeconds": 0)", "bots.json: /casual/lookSeconds: must be from 0.1 to 30 seconds"},
        {R"("weakerChoiceChance": 1.5)", "bots.json: /casual/weakerChoiceChance: must be from 0 to 1"},
        {R"("missedThreatChance": "often")", "bots.json: /casual/missedThreatChance: must be a number"},
        {R"("reaction": [1.0, 2.0])", "bots.json: /casual/reaction: is not a known field"},
    };
    // A default-constructed pace holds the built-in values, so the test needs no change when those
    // are tuned.
    const CasualBotPace builtIn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Casual);
        std::vector<std::string> problems;
        const BotPaceSettings settings =
            BotPaceLoader::Parse(std::string(R"({"casual": {)") + c.Casual + "}}", "bots.json", problems);
        // ElementsAre with one matcher demands exactly one problem. A range such as [-1.0, 1.0]
        // must be reported once, not once for each end, and a misspelt field such as "reaction"
        // must be told rather than ignored.
        EXPECT_THAT(problems, ElementsAre(HasSubstr(c.Problem)));
        EXPECT_EQ(settings.Casual.Reaction.Max, builtIn.Reaction.Max);
        EXPECT_EQ(settings.Casual.BetweenOrders.Max, builtIn.BetweenOrders.Max);
        EXPECT_EQ(settings.Casual.LookSeconds, builtIn.LookSeconds);
        EXPECT_EQ(settings.Casual.WeakerChoiceChance, builtIn.WeakerChoiceChance);
        EXPECT_EQ(settings.Casual.MissedThreatChance, builtIn.MissedThreatChance);
    }
}

}  // namespace
}  // namespace cf
