#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/fixtures/views_world.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/ColorVision.h"
#include "game/map/presentation/ColorsContentLoader.h"

namespace cf {
namespace {

constexpr std::array TEAMS{TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};

TEST(ColorVision, DeltaE2000MatchesThePublishedTestPairs) {
    // From the test data that comes with Sharma, Wu and Dalal (2005): pairs 1, 7, 13, 17 and 19.
    struct Pair {
        glm::vec3 A, B;
        float Expected;
    };
    const std::vector<Pair> pairs{
        {{50.0f, 2.6772f, -79.7751f}, {50.0f, 0.0f, -82.7485f}, 2.0425f},
        {{50.0f, 0.0f, 0.0f}, {50.0f, -1.0f, 2.0f}, 2.3669f},
        {{50.0f, 2.49f, -0.001f}, {50.0f, -2.49f, 0.0009f}, 7.1792f},
        {{50.0f, 2.5f, 0.0f}, {73.0f, 25.0f, -18.0f}, 27.1492f},
        {{50.0f, 2.5f, 0.0f}, {56.0f, -27.0f, -3.0f}, 31.9030f},
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(ColorVision::DeltaE2000(pair.A, pair.B), pair.Expected, 2e-3f);
        EXPECT_NEAR(ColorVision::DeltaE2000(pair.B, pair.A), pair.Expected, 2e-3f) << "the same both ways";
    }
}

TEST(ColorVision, EachDeficiencyLosesItsOwnContrastAndKeepsTheOthers) {
    const auto seen = [](Color a, Color b, ColorDeficiency deficiency) {
        return ColorVision::DeltaE2000(ColorVision::SeenLab(a, deficiency), ColorVision::SeenLab(b, deficiency));
    };
    const auto normal = [](Color a, Color b) { return ColorVision::DeltaE2000(ColorVision::Lab(a), ColorVision::Lab(b)); };
    const Color red = Color::FromHex(0xC84040), olive = Color::FromHex(0x7A8C2E);
    const Color blue = Color::FromHex(0x4B8BBE), teal = Color::FromHex(0x3F9F8F);
    EXPECT_GT(normal(red, olive), 40.0f);
    EXPECT_LT(seen(red, olive, ColorDeficiency::Deuteranopia), 8.0f);
    EXPECT_LT(seen(red, olive, ColorDeficiency::Protanopia), normal(red, olive) * 0.5f);
    EXPECT_GT(seen(red, olive, ColorDeficiency::Tritanopia), 25.0f);
    EXPECT_LT(seen(blue, teal, ColorDeficiency::Tritanopia), 8.0f);
    EXPECT_GT(seen(blue, teal, ColorDeficiency::Deuteranopia), 15.0f);
    EXPECT_GT(seen(blue, teal, ColorDeficiency::Protanopia), 15.0f);
    // Greys are seen as they are by everyone.
    for (ColorDeficiency deficiency : ColorVision::DEFICIENCIES) {
        const glm::vec3 grey = ColorVision::SeenLab(Color::FromHex(0x808080), deficiency);
        EXPECT_NEAR(ColorVision::DeltaE2000(grey, ColorVision::Lab(Color::FromHex(0x808080))), 0.0f, 1.0f);
    }
}

// The closest pair of teams in the shipped palette, for the colour that tells the teams apart on
// the map or the bar, as seen with each common deficiency.
struct ClosestPair {
    float Difference = 1e9f;
    std::string Where;
};

ClosestPair Closest(const CellsColorsScheme& scheme, TeamPalette palette) {
    ClosestPair closest;
    for (const auto& [field, member] : ColorsContentLoader::TEAM_COLOURS) {
        for (ColorDeficiency deficiency : ColorVision::DEFICIENCIES) {
            for (std::size_t i = 0; i < TEAMS.size(); ++i) {
                for (std::size_t j = i + 1; j < TEAMS.size(); ++j) {
                    const float d = ColorVision::DeltaE2000(
                        ColorVision::SeenLab(scheme.GetData(TEAMS[i], palette).*member, deficiency),
                        ColorVision::SeenLab(scheme.GetData(TEAMS[j], palette).*member, deficiency));
                    if (d >= closest.Difference) continue;
                    closest.Difference = d;
                    closest.Where = std::string(field) + " of " + TeamIDExtensions::Name(TEAMS[i]) + " and " +
                                    TeamIDExtensions::Name(TEAMS[j]) + " under " +
                                    std::string(ColorVision::Name(deficiency));
                }
            }
        }
    }
    return closest;
}

// Every two teams (the player, the three enemies and the neutral cells) must stay
// MIN_TEAM_DIFFERENCE apart in CIEDE2000 under protanopia, deuteranopia and tritanopia. The
// game's own palette does not (its blue player and violet third enemy fall together without
// green or red cones), so the requirement holds for the accessible palette only, the one the
// markers switch on; the normal palette's figure is checked to still fail, so that this note
// is revisited if it ever passes.
TEST(ColorVision, TheAccessiblePaletteKeepsEveryTwoTeamsApartForEachDeficiency) {
    const ColorsContentLoad load = ColorsContentLoader::Load(testing::ContentFolder() / "colors.json");
    ASSERT_TRUE(load.Problems.empty()) << load.Problems.front();
    const ClosestPair accessible = Closest(load.Content.Scheme, TeamPalette::Accessible);
    EXPECT_GE(accessible.Difference, ColorVision::MIN_TEAM_DIFFERENCE) << accessible.Where;
    const ClosestPair normal = Closest(load.Content.Scheme, TeamPalette::Normal);
    EXPECT_LT(normal.Difference, ColorVision::MIN_TEAM_DIFFERENCE) << normal.Where;
    const ClosestPair shipped = Closest(CellsColorsScheme::Default(), TeamPalette::Accessible);
    EXPECT_GE(shipped.Difference, ColorVision::MIN_TEAM_DIFFERENCE) << "the built-in fallback: " << shipped.Where;
}

}  // namespace
}  // namespace cf
