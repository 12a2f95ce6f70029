/*
 * Checks how the game's content files become the configs the game uses, and what is reported when
 * they are wrong. The first two tests run the whole load on a folder and look at the resulting
 * content and at how many bytes were read. The others call the table loader on one file at a time,
 * passing a list that it fills with problems while it still returns a table. Expected problems are
 * matched as complete, ordered lists, so an extra, lost or reordered message fails a test.
 */
#include "app/content/GameContentLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ContentFixtures.h"
#include "app/content/BalanceTablesLoader.h"
#include "game/map/LevelTemplate.h"

namespace cf {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ContentCopy;

TEST(GameContentLoader, ReadsEveryPartIntoTheModelsConfigs) {
    const ContentCopy folder;
    const GameContentLoad load = GameContentLoader::Load(folder.Path());
    // Fatal on purpose: the values below mean something only after a valid load. The message is
    // evaluated only on failure, so an empty problem list isn't touched on success.
    ASSERT_TRUE(load.IsValid()) << load.Problems.front();
    const GameContent& content = load.Content;

    const LevelsStorage& storage = content.Distributor.CurrentStorage();
    ASSERT_EQ(storage.Count(), 2);
    EXPECT_EQ(storage.GetLevel(1)->Name, "behind_the_wall");
    EXPECT_EQ(content.LevelsData.GetData(7).Reward, 60);

    EXPECT_FLOAT_EQ(content.Upgrades.PowerStart.GetData(2).Value, 5.9f);
    // Goes through the lookup by type, where the line above reads the member directly, so a lookup
    // wired to the wrong table shows up here. Indices start at 0, so this is the second entry.
    EXPECT_EQ(content.Upgrades.Get(UpgradeType::PowerStart).GetData(1).Cost, 200);
    EXPECT_FLOAT_EQ(content.Upgrades.Get(UpgradeType::TroopsGrowth).GetData(9).Value, 0.25f);
    EXPECT_EQ(content.Upgrades.PerksFreq.Count(), 1);

    EXPECT_FLOAT_EQ(content.RestartFactors.GetFactor(0), 1.2f);
    EXPECT_FLOAT_EQ(content.RestartFactors.GetFactor(2), 1.5f);
    EXPECT_EQ(content.RestartFactors.MaxCount(), 3);

    EXPECT_FLOAT_EQ(content.Enemy.Dodge.Delay.y, 0.8f);
}

// The checks across a level's fields run on the templates the game plays, not on a second
// reading of every level file (at each start-up, before the first picture).
TEST(GameContentLoader, ReadsEachLevelFileOnce) {
    const std::filesystem::path content = testing::ShippedContent();
    const std::uintmax_t levels = testing::DataBytes(content, true);
    const std::uintmax_t others = testing::DataBytes(content, false);
    // Taken right before the load, after the sizes are measured, so that the difference covers the
    // load alone.
    const std::uint64_t before = testing::BytesReadSoFar();
    const GameContentLoad load = GameContentLoader::Load(content);
    const std::uint64_t read = testing::BytesReadSoFar() - before;
    if (before == 0) GTEST_SKIP() << "the system doesn't count the bytes read";
    ASSERT_TRUE(load.IsValid()) << load.Problems.front();
    EXPECT_GE(read, levels);
    // The half is slack for incidental reading, yet too small for a second pass. With 1000 bytes
    // of levels and 200 of the rest, one pass reads 1200, the limit is 1700, and two passes over
    // the levels would reach 2200.
    EXPECT_LT(read, levels + others + levels / 2) << "levels: " << levels << " bytes, the rest: " << others;
}

TEST(BalanceTablesLoader, KeepsTheSoundEntriesOfATableWithAProblem) {
    testing::TempDir dir;
    const std::string path = dir.Write("upgrades.json", R"({
        "PowerStart": [{"value": 1, "cost": 10}, {"value": 2, "cost": -5}, {"value": 3, "cost": 30, "costs": 1},
                       {"value": 2147483647, "cost": 40}],
        "TroopsGrowth": [{"value": -0.5, "cost": 10}],
        "PerksFreq": {"value": 0}
    })");
    std::vector<std::string> problems;
    const UpgradeTables tables = BalanceTablesLoader::LoadUpgrades(path, problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("upgrades.json: /PowerStart/1/cost: must be a price of 0 coins or more"),
                                      HasSubstr("/PowerStart/2/costs: is not a known field"),
                                      HasSubstr("/PowerStart/3/value: must be from 0 to 100000"),
                                      HasSubstr("/TroopsGrowth/0/value: must be 0 or more"),
                                      HasSubstr("/PerksFreq: must be a non-empty array")));
    // Entries with problems keep their places. Dropping the one with cost -5 would shift the later
    // ones, and index 2 would no longer give the value 3.
    EXPECT_EQ(tables.PowerStart.Count(), 4);
    EXPECT_FLOAT_EQ(tables.PowerStart.GetData(2).Value, 3.0f);
}

// The bar's cards: each kind once, a title key and a colour; without a "cards" entry the shipped
// bar stands.
TEST(BalanceTablesLoader, ReadsTheUpgradeCardsAndNamesWhatIsWrong) {
    testing::TempDir dir;
    // Has no outer braces, so each case below can close the object at once or append "cards"
    // first.
    const std::string table = R"("PowerStart": [{"value": 0, "cost": 1}], "TroopsGrowth": [{"value": 0, "cost": 1}],
                                 "PerksFreq": [{"value": 0, "cost": 1}])";
    std::vector<std::string> problems;
    const UpgradeTables shipped = BalanceTablesLoader::LoadUpgrades(dir.Write("a.json", "{" + table + "}"), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(shipped.Cards.size(), 3u);
    EXPECT_EQ(shipped.Cards[2].Type, UpgradeType::PerksFreq);

    const UpgradeTables authored = BalanceTablesLoader::LoadUpgrades(dir.Write("b.json", "{" + table + R"(, "cards": [
        {"type": "TroopsGrowth", "title": "t", "background": "#102030"},
        {"type": "Speed", "title": "t", "background": "#102030"},
        {"type": "TroopsGrowth", "title": "t", "background": "red", "face": 1}]})"),
                                                                      problems);
    // The list is shared with the first load, which left it empty, so all four problems come from
    // b.json. The last card alone gives three: one fault doesn't hide the others in the same card.
    EXPECT_THAT(problems, ElementsAre(HasSubstr("b.json: /cards/1/type: must be PowerStart, TroopsGrowth or PerksFreq"),
                                      HasSubstr("/cards/2/face: is not a known field"),
                                      HasSubstr("/cards/2/type: names an upgrade that has a card already"),
                                      HasSubstr("/cards/2/background: must be a colour")));
    ASSERT_FALSE(authored.Cards.empty());
    EXPECT_EQ(authored.Cards[0].Type, UpgradeType::TroopsGrowth);
    EXPECT_EQ(authored.Cards[0].Title.Key(), "t");
    EXPECT_EQ(authored.Cards[0].Background, Color::FromHex(0x102030));
}

TEST(BalanceTablesLoader, ReportsAMissingFileByName) {
    std::vector<std::string> problems;
    // A file that can't be opened gives one problem and an empty config, not an exception.
    const RestartGrowFactorConfig factors = BalanceTablesLoader::LoadRestartFactors("/no/such/restart_factors.json", problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("/no/such/restart_factors.json: can't open")));
    EXPECT_EQ(factors.MaxCount(), 0);
}

}  // namespace
}  // namespace cf
