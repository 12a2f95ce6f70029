/*
 * Checks how the economy settings are read from JSON and how mistakes in them are reported. Load
 * reads the file from a content directory, and Parse takes the text together with the name that
 * opens each problem. Both hand back settings and problems side by side, so a bad value is listed
 * with its path while its default stays in use. The shipped file has to load without a single
 * problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/EconomyContent.h"
#include "game/fixtures/HudFixture.h"

namespace cf {
namespace {

TEST(EconomyContent, TheShippedFileHasNoProblems) {
    const EconomyContentLoad load = EconomyContent::Load(testing::ContentDir());
    EXPECT_TRUE(load.Problems.empty()) << ::testing::PrintToString(load.Problems);
    EXPECT_FALSE(load.Settings.RewardBar.Multipliers.empty());
    // One picture per level of the shipped levels at least, each a region more than the last.
    const auto& map = load.Settings.WinscreenMap;
    // The size is asserted first because an empty list would make the loop below pass without
    // comparing anything.
    ASSERT_GE(map.size(), 30u);
    for (std::size_t i = 1; i < map.size(); ++i) EXPECT_EQ(map[i].Map, map[i - 1].Map + 1) << i;
}

TEST(EconomyContent, AMissingFileIsReportedAndTheDefaultsServe) {
    const EconomyContentLoad load = EconomyContent::Load("/nonexistent");
    // This stops the test before Problems[0] is read from an empty list.
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_NE(load.Problems[0].find("economy.json"), std::string::npos) << load.Problems[0];
    EXPECT_EQ(load.Settings.RewardBar.Multipliers, EconomySettings{}.RewardBar.Multipliers);
}

// Each text holds exactly one mistake, since the test asserts a single problem. A row with two
// would fail on the count before its message is looked at.
struct BadValue {
    const char* Text;
    const char* Problem;  // how the problem starts after the file's name
};

class EconomyContentBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(EconomyContentBadValue, IsReportedWhereItIsAndKeepsTheDefault) {
    const EconomyContentLoad load = EconomyContent::Parse(GetParam().Text, "economy.json");
    ASSERT_EQ(load.Problems.size(), 1u) << ::testing::PrintToString(load.Problems);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check. The message may go on after the part given in the row.
    EXPECT_EQ(load.Problems[0].rfind(std::string("economy.json") + GetParam().Problem, 0), 0u) << load.Problems[0];
    const EconomySettings defaults;
    const EconomySettings& s = load.Settings;
    // The same fields are compared for each row, so a mistake in one section must not disturb the
    // values of another.
    EXPECT_EQ(s.RewardBar.Multipliers, defaults.RewardBar.Multipliers);
    EXPECT_EQ(s.RewardBar.MoveDuration, defaults.RewardBar.MoveDuration);
    EXPECT_EQ(s.CoinsSpreader.MoveDurationFactor, defaults.CoinsSpreader.MoveDurationFactor);
    EXPECT_EQ(s.Skip.ShowDelay, defaults.Skip.ShowDelay);
    EXPECT_EQ(s.Loot.MinReward, defaults.Loot.MinReward);
    EXPECT_EQ(s.Loot.ChestLook.ShakeStrength, defaults.Loot.ChestLook.ShakeStrength);
    EXPECT_EQ(s.Loot.PouchLook.CompressedScale, defaults.Loot.PouchLook.CompressedScale);
}

// Paths count list items from 0, so the bad 0 in [2, 0, 3] is reported at /1, and the 1.5 in the
// curve at /1/1, the second number of the second key. Field names are case-sensitive, which makes
// rewardbar unknown. Text that cannot be parsed has no path and gets line and column instead: the
// last row is 15 characters long, so its error is at 1:16, just past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, EconomyContentBadValue,
    ::testing::Values(
        BadValue{R"({"rewardBar": {"multipliers": []}})", ": /rewardBar/multipliers: must list at least one"},
        BadValue{R"({"rewardBar": {"multipliers": [2, 0, 3]}})", ": /rewardBar/multipliers/1: must be at least 1"},
        BadValue{R"({"rewardBar": {"multipliers": [2, 2.5]}})", ": /rewardBar/multipliers/1: must be an integer"},
        BadValue{R"({"rewardBar": {"moveDuration": 0}})", ": /rewardBar/moveDuration: must be above 0"},
        BadValue{R"({"rewardBar": {"moveCurve": [[0, 0], [0, 1]]}})", ": /rewardBar/moveCurve: must have at least two"},
        BadValue{R"({"rewardBar": {"moveCurve": [[0, 0], [1, 1.5]]}})",
                 ": /rewardBar/moveCurve/1/1: must be from 0 to 1"},
        BadValue{R"({"rewardBar": {"moveCurve": [[0, 0], 1]}})", ": /rewardBar/moveCurve/1: must be a [phase, place]"},
        BadValue{R"({"rewardBar": {"speed": 2}})", ": /rewardBar/speed: is not a known field"},
        BadValue{R"({"coinsSpreader": {"moveDurationFactor": -1}})",
                 ": /coinsSpreader/moveDurationFactor: must be above 0"},
        BadValue{R"({"coinsSpreader": {"spreadRadius": "wide"}})", ": /coinsSpreader/spreadRadius: must be a number"},
        BadValue{R"({"winscreenMap": []})", ": /winscreenMap: must be a list of at least one"},
        BadValue{R"({"skip": {"showDelay": -2}})", ": /skip/showDelay: must be at least 0"},
        BadValue{R"({"restartMenu": 3})", ": /restartMenu: must be an object"},
        BadValue{R"({"rewardbar": {}})", ": /rewardbar: is not a known field"},
        BadValue{R"({"loot": {"minReward": -5}})", ": /loot/minReward: must be at least 0"},
        BadValue{R"({"loot": {"chest": {"shakeStrength": [1, 2]}}})", ": /loot/chest/shakeStrength: must be an array of 3"},
        BadValue{R"({"loot": {"pouch": {"compressedScale": [1, -1, 1]}}})",
                 ": /loot/pouch/compressedScale/1: must be at least 0"},
        BadValue{R"({"loot": {"coin": {"size": 1}}})", ": /loot/coin/size: is not a known field"},
        BadValue{R"({"rewardBar": {)", ":1:16: syntax error"}));

TEST(EconomyContent, ABadMapPictureKeepsTheDefaultInItsPlace) {
    // Only the middle picture is wrong, in both of its fields, so the valid ones around it show
    // whether the list keeps its order.
    const EconomyContentLoad load = EconomyContent::Parse(
        R"({"winscreenMap": [{"background": "#112233", "map": 1}, {"background": "blue", "map": 50},
                             {"background": "#445566", "map": 3}]})",
        "economy.json");
    // Comparing whole lists fixes the number, order and full wording of the problems. One entry
    // may report several, here its background before its map.
    EXPECT_EQ(load.Problems,
              (std::vector<std::string>{
                  "economy.json: /winscreenMap/1/background: must be a colour written #RRGGBB or #RRGGBBAA",
                  "economy.json: /winscreenMap/1/map: must be a count of regions from 0 to 37"}));
    const auto& map = load.Settings.WinscreenMap;
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0], (WinscreenMapData{Color::FromHex(0x112233), 1}));
    // The bad entry is replaced and not dropped. Otherwise the third picture would move to index 1
    // and each later one would belong to the wrong place.
    EXPECT_EQ(map[1], WinscreenMapData{});
    EXPECT_EQ(map[2], (WinscreenMapData{Color::FromHex(0x445566), 3}));
}

}  // namespace
}  // namespace cf
