/*
 * Checks how team colours are blended by power, looked up and read from JSON. The blend and lookup
 * tests build their data by hand; the loader tests put JSON together from two small text helpers,
 * parse it, and look at both the reported problems and the colours that result. The rule running
 * through them is that bad or absent input is reported and still leaves colours to draw with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/fixtures/views_world.h"
#include "game/map/presentation/ColorsContentLoader.h"

namespace cf {
namespace {

struct TintCase {
    int Power;
    float Share;  // of the way from the minimum to the maximum colour
};

class AreaTint : public ::testing::TestWithParam<TintCase> {};

// Red rises from 0 to 200 while blue falls from 200 to 0, so both directions of the blend are
// covered, and green, equal at both ends, must not move. Power 10 has a share of 0.25 and gives
// red 50 and blue 150; the tolerance of 1 is for rounding.
TEST_P(AreaTint, BlendsFromTheMinimumToTheMaximumPowerColour) {
    CellMaterialData data;
    data.MinPowerColor = Color{0, 100, 200, 255};
    data.MaxPowerColor = Color{200, 100, 0, 255};
    const Color tint = CellsColorsScheme::AreaColor(data, GetParam().Power);
    EXPECT_NEAR(tint.R, 200.0f * GetParam().Share, 1.0f);
    EXPECT_NEAR(tint.B, 200.0f * (1.0f - GetParam().Share), 1.0f);
    EXPECT_EQ(tint.G, 100);
}

// The share is the power over 40, held between 0 and 1: 65 gives the same colour as 40, and -3 the
// same as 0.
INSTANTIATE_TEST_SUITE_P(Powers, AreaTint,
                         ::testing::Values(TintCase{0, 0.0f}, TintCase{20, 0.5f}, TintCase{10, 0.25f},
                                           TintCase{40, 1.0f}, TintCase{65, 1.0f}, TintCase{-3, 0.0f}));

TEST(CellsColorsScheme, ATeamWithoutColoursIsReportedOnceAndDrawnGrey) {
    TeamMaterialsDictionary materials;
    // Only the player gets colours, so a lookup of any other team takes the fallback.
    materials.Set(TeamID::Player, CellsColorsScheme::Default().GetData(TeamID::Player));
    const CellsColorsScheme scheme(materials);
    // Starts before the first lookup so that its report is caught. `first` is a reference that is
    // read after the second lookup, so a repeated lookup must leave it valid.
    LogCapture log;
    const CellMaterialData& first = scheme.GetData(TeamID::Enemy_3);
    scheme.GetData(TeamID::Enemy_3);
    EXPECT_EQ(first.UnitMaterial, CellsColorsScheme::Default().GetData(TeamID::None).UnitMaterial);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Enemy_3"));
}

TEST(ColorsContent, TheShippedColoursLoadWithoutProblems) {
    const ColorsContentLoad load = ColorsContentLoader::Load(testing::ContentFolder() / "colors.json");
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(load.Problems.empty()) << load.Problems.front();
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3})
        EXPECT_TRUE(load.Content.Scheme.HasData(team));
}

struct BadColors {
    std::string Name;
    std::string Text;
    std::string Problem;  // a line that must be reported
};

class ColorsProblems : public ::testing::TestWithParam<BadColors> {};

// `overrides` goes in just before the closing brace and so has to begin with a comma. Giving a
// field again, such as maxPower, makes a second key after the first, and the later one counts.
std::string Team(const std::string& overrides = "") {
    return R"({"base": "#111111", "area": "#222222", "unit": "#333333", "minPower": "#444444", "maxPower": "#555555", "uiBar": "#666666")" +
           overrides + "}";
}

// Closes the list of teams but leaves the outer object open, so the caller can add a further
// section such as "battle" and must then add the last brace.
std::string AllTeams(const std::string& player) {
    return R"({"teams": {"None": )" + Team() + R"(, "Player": )" + player + R"(, "Enemy_1": )" + Team() +
           R"(, "Enemy_2": )" + Team() + R"(, "Enemy_3": )" + Team() + "}";
}

TEST_P(ColorsProblems, AreReportedWithTheFileAndTheFieldAndKeepTheShippedColour) {
    const ColorsContentLoad load = ColorsContentLoader::Parse(GetParam().Text, "colors.json");
    ASSERT_FALSE(load.Problems.empty());
    bool found = false;
    // One mistake may cause several problems, so it is enough that one of them contains the
    // expected text.
    for (const std::string& problem : load.Problems) found = found || problem.find(GetParam().Problem) != std::string::npos;
    EXPECT_TRUE(found) << "got: " << load.Problems.front();
    // Whatever was wrong, every team still has colours to draw with.
    EXPECT_TRUE(load.Content.Scheme.HasData(TeamID::Player));
}

// In AccessibleTeamsAlike, substr(10) cuts the ten characters before the inner object (the brace,
// the quoted key, the colon and the space), so the same teams can be reused under another key. As
// all teams share the same colours there, the difference is 0.0. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorsProblems,
    ::testing::Values(
        BadColors{"BadSyntax", "{\"teams\": ", "colors.json:1:"},
        BadColors{"MissingTeam", R"({"teams": {"Player": )" + Team() + "}}", "colors.json: /teams/Enemy_1: is missing"},
        BadColors{"BadColour", AllTeams(Team(R"(, "maxPower": "blue")")) + "}",
                  "colors.json: /teams/Player/maxPower: must be a colour written #RRGGBB or #RRGGBBAA"},
        BadColors{"MisspeltColour", AllTeams(Team(R"(, "maxPowr": "#000000")")) + "}",
                  "colors.json: /teams/Player/maxPowr: is not a known colour"},
        BadColors{"UnknownTeam", R"({"teams": {"Enemy_9": {}}})", "colors.json: /teams/Enemy_9: 'Enemy_9' is not a team"},
        BadColors{"BadBattleColour", AllTeams(Team()) + R"(, "battle": {"shadow": "#12345"}})",
                  "colors.json: /battle/shadow: must be a colour"},
        BadColors{"AccessibleTeamMissing", AllTeams(Team()) + R"(, "accessibleTeams": {"Player": )" + Team() + "}}",
                  "colors.json: /accessibleTeams/None: is missing"},
        BadColors{"AccessibleTeamsAlike",
                  AllTeams(Team()) + ", \"accessibleTeams\": " + AllTeams(Team()).substr(10) + "}",
                  "colors.json: /accessibleTeams/Player/base: is 0.0 from None's under protanopia (CIEDE2000); keep "
                  "every two teams at least 20 apart"}),
    [](const ::testing::TestParamInfo<BadColors>& tested) { return tested.param.Name; });

TEST(ColorsContent, AGoodFileIsReadAsWritten) {
    const ColorsContentLoad load = ColorsContentLoader::Parse(
        AllTeams(Team(R"(, "maxPower": "#FF000080")")) + R"(, "battle": {"groundTop": "#010203"}})", "colors.json");
    ASSERT_TRUE(load.Problems.empty()) << load.Problems.front();
    // The last two hex digits are alpha: 80 is 128. A colour written with six digits gets 255.
    EXPECT_EQ(load.Content.Scheme.GetData(TeamID::Player).MaxPowerColor, (Color{255, 0, 0, 128}));
    EXPECT_EQ(load.Content.Scheme.GetData(TeamID::Player).BaseMaterial, (Color{0x11, 0x11, 0x11, 255}));
    EXPECT_EQ(load.Content.Palette.GroundTop, (Color{1, 2, 3, 255}));
    EXPECT_EQ(load.Content.Palette.Outline, BattlePalette{}.Outline) << "left out: the shipped colour";
}

TEST(ColorsContent, AMissingFileIsReportedAndTheShippedLookIsUsed) {
    const ColorsContentLoad load = ColorsContentLoader::Load("/nonexistent/colors.json");
    // Exactly one problem: a file that cannot be read must not also report each team as missing.
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_NE(load.Problems.front().find("/nonexistent/colors.json"), std::string::npos);
    EXPECT_EQ(load.Content.Scheme.GetData(TeamID::Player).UnitMaterial,
              CellsColorsScheme::Default().GetData(TeamID::Player).UnitMaterial);
}

}  // namespace
}  // namespace cf
