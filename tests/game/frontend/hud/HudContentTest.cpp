/*
 * Tests how the interface settings are read from JSON and how the loading curve is evaluated.
 * Reading does not stop at a bad value: it returns a complete set of settings together with a list
 * of problems, and whatever was rejected keeps its default. The bad values are a table of cases
 * run through one parameterised test, which checks both the message and the defaults. The shipped
 * content file is loaded as well, so a mistake in it fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fixtures/HudFixture.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/hud/LoadingCurve.h"

namespace cf {
namespace {

TEST(HudContent, TheShippedFileReadsCleanly) {
    const HudContentLoad load = HudContent::Load(testing::ContentDir());
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(load.Problems.empty()) << load.Problems.front();
    EXPECT_GT(load.Settings.Loader.LoadingTimeout, 0.0f);
    EXPECT_GE(load.Settings.Loader.Curve.Keys().size(), 2u);
    EXPECT_FALSE(load.Settings.Palette.Confetti.empty());
}

TEST(HudContent, AMissingFileIsReportedAndEverythingKeepsItsDefault) {
    const HudContentLoad load = HudContent::Load("/nonexistent");
    // ASSERT rather than EXPECT, because the next line indexes the list and needs an entry there.
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_TRUE(load.Problems[0].starts_with("hud.json: can't open")) << load.Problems[0];
    EXPECT_EQ(load.Settings.Loader.LoadingTimeout, HudSettings{}.Loader.LoadingTimeout);
}

// One case: the name that ends up in the test's name, the JSON to parse, and the full text of the
// one problem it must give.
struct BadValue {
    std::string Name;
    std::string Json;
    std::string Problem;
};

class BadValues : public ::testing::TestWithParam<BadValue> {};

// Settings from several sections are compared, not just the one at fault, so a bad value that
// disturbs a neighbour is caught too. A list is rejected as a whole: with "Player" followed by an
// unknown team, the default teams stay and "Player" alone is not taken over.
TEST_P(BadValues, AreReportedByFileAndPointerAndKeepTheirDefault) {
    const HudContentLoad load = HudContent::Parse(GetParam().Json, "hud.json");
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_EQ(load.Problems[0], GetParam().Problem);
    const HudSettings defaults;
    EXPECT_EQ(load.Settings.Loader.LoadingTimeout, defaults.Loader.LoadingTimeout);
    EXPECT_EQ(load.Settings.Loader.Curve.Keys().size(), defaults.Loader.Curve.Keys().size());
    EXPECT_EQ(load.Settings.BalanceBar.Teams, defaults.BalanceBar.Teams);
    EXPECT_EQ(load.Settings.Palette.Gold, defaults.Palette.Gold);
    EXPECT_EQ(load.Settings.Confetti.Pieces, defaults.Confetti.Pieces);
    EXPECT_EQ(load.Settings.BonusWindow.ButtonSize, defaults.BonusWindow.ButtonSize);
    EXPECT_EQ(load.Settings.BonusWindow.ButtonAnchor, defaults.BonusWindow.ButtonAnchor);
    EXPECT_EQ(load.Settings.BonusWindow.RimFill, defaults.BonusWindow.RimFill);
    EXPECT_EQ(load.Settings.BonusBanner.Size, defaults.BonusBanner.Size);
}

// Each document holds a single mistake, since the test expects exactly one problem. Positions in
// lists count from zero, so the second curve key is reported as /loader/loadingCurve/1, while a
// rule about the whole curve points at the curve itself. Times 0, 0.5, 0.5 fail because equal
// times are not strictly increasing. A document that is not an object has no pointer at all. Case
// names must be unique and made of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    HudContent, BadValues,
    ::testing::Values(
        BadValue{"ZeroTimeout", R"({"loader": {"loadingTimeout": 0}})",
                 "hud.json: /loader/loadingTimeout: must be a number above 0"},
        BadValue{"TextTimeout", R"({"loader": {"loadingTimeout": "5"}})",
                 "hud.json: /loader/loadingTimeout: must be a number above 0"},
        BadValue{"CurveTimesNotIncreasing", R"({"loader": {"loadingCurve": [[0, 0], [0.5, 0.5], [0.5, 1]]}})",
                 "hud.json: /loader/loadingCurve: must have at least two keys with times strictly increasing"},
        BadValue{"CurveKeyNotAPair", R"({"loader": {"loadingCurve": [[0, 0], [1]]}})",
                 "hud.json: /loader/loadingCurve/1: must be a [time, fill] pair of numbers"},
        BadValue{"UnknownTeam", R"({"balanceBar": {"teams": ["Player", "Blue"]}})",
                 "hud.json: /balanceBar/teams/1: must be a team name (None, Player, Enemy_1, Enemy_2, Enemy_3)"},
        BadValue{"RepeatedTeam", R"({"balanceBar": {"teams": ["Player", "Player"]}})",
                 "hud.json: /balanceBar/teams/1: repeats the team Player"},
        BadValue{"BadColour", R"({"palette": {"gold": "yellow"}})",
                 "hud.json: /palette/gold: must be a colour written #RRGGBB or #RRGGBBAA"},
        BadValue{"BadConfettiColour", R"({"palette": {"confetti": ["#FF0000", 3]}})",
                 "hud.json: /palette/confetti/1: must be a colour written #RRGGBB or #RRGGBBAA"},
        BadValue{"UnknownColour", R"({"palette": {"golden": "#FFD700"}})",
                 "hud.json: /palette/golden: is not a colour of the palette"},
        BadValue{"MisspeltSetting", R"({"godrays": {"raysDurtion": 3}})",
                 "hud.json: /godrays/raysDurtion: is not a setting the game knows"},
        BadValue{"FractionalPieces", R"({"confetti": {"pieces": 2.5}})",
                 "hud.json: /confetti/pieces: must be a whole number at least 1"},
        BadValue{"BonusButtonTooLarge", R"({"bonusWindow": {"buttonSize": 1000}})",
                 "hud.json: /bonusWindow/buttonSize: must be a number from 40 to 400"},
        BadValue{"BonusButtonAnchorOffScreen", R"({"bonusWindow": {"buttonAnchor": [1.5, 0]}})",
                 "hud.json: /bonusWindow/buttonAnchor: must be a pair of numbers from 0 to 1"},
        BadValue{"BonusBannerSizeNotAPair", R"({"bonusBanner": {"size": [170]}})",
                 "hud.json: /bonusBanner/size: must be a pair of numbers from 20 to 600"},
        BadValue{"BonusRimColour", R"({"bonusWindow": {"rimFill": "gold"}})",
                 "hud.json: /bonusWindow/rimFill: must be a colour written #RRGGBB or #RRGGBBAA"},
        BadValue{"SectionNotAnObject", R"({"advert": 5})", "hud.json: /advert: must be an object"},
        BadValue{"NotAnObject", R"([1, 2])", "hud.json: must be an object of sections"}),
    [](const auto& test) { return test.param.Name; });

TEST(HudContent, ASyntaxErrorNamesTheLineAndColumn) {
    // The stray comma sits on the second line of this text. The check fixes the line number and
    // leaves the column open.
    const HudContentLoad load = HudContent::Parse("{\n  \"loader\": {,}\n}", "hud.json");
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_TRUE(load.Problems[0].starts_with("hud.json:2:")) << load.Problems[0];
}

TEST(LoadingCurve, RunsStraightBetweenItsKeysAndIsFlatOutsideThem) {
    const LoadingCurve curve({{0.2f, 0.1f}, {0.6f, 0.9f}, {1.0f, 1.0f}});
    struct Point {
        float Time;
        float Value;
    };
    // 0.4 is halfway between the keys at 0.2 and 0.6, so the value is 0.1 + 0.5 * 0.8 = 0.5. 0.8
    // is halfway between the last two keys and gives 0.9 + 0.5 * 0.1 = 0.95. Times before the
    // first key or after the last take that key's value.
    for (const Point& point : {Point{-1.0f, 0.1f}, Point{0.2f, 0.1f}, Point{0.4f, 0.5f}, Point{0.8f, 0.95f},
                               Point{1.0f, 1.0f}, Point{3.0f, 1.0f}})
        EXPECT_NEAR(curve.Evaluate(point.Time), point.Value, 1e-6f) << point.Time;
}

}  // namespace
}  // namespace cf
