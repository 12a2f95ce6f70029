/*
 * Follows a level from the catalog on disk to the built object. The loader reads storages and
 * rewards, the distributor picks a storage, the storage maps the saved level index to a template,
 * and the builder makes a fresh level from it, lets the part builders add to it and then announces
 * it. Initialising the level is left to the caller and comes after all that. The tests cover the
 * index rules at their edges, the replacement and clearing of levels, and the reports for faulty
 * files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/flow/GameStorage.h"
#include "game/map/ILevelPartsBuilder.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelsCatalogLoader.h"
#include "game/map/LevelsStorage.h"
#include "game/map/LevelsStorageDistributor.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

// Copies the arena so that the name can be set before the template is handed out as const.
std::shared_ptr<const LevelTemplate> Named(const std::string& name) {
    auto level = std::make_shared<LevelTemplate>(*Arena(1.0f, {{"cell", "Player", 1, 0, 0}}));
    level->Name = name;
    return level;
}

// Templates are named by position, "level0", "level1" and so on, so a name in a result tells which
// index was picked.
LevelsStorage Storage(const std::string& name, int count) {
    std::vector<std::shared_ptr<const LevelTemplate>> levels;
    for (int i = 0; i < count; ++i) levels.push_back(Named(name + std::to_string(i)));
    return LevelsStorage(name, std::move(levels));
}

struct OrderCase {
    int Count;
    int Index;
    int Expected;
};

class LevelOrder : public ::testing::TestWithParam<OrderCase> {};

// Past the last template, the expected values follow (index + 3) mod Count: with five templates
// index 6 gives 9 mod 5 = 4 and index 12 gives 15 mod 5 = 0. With two, index 2 gives 5 mod 2 = 1,
// so the rule also holds where there is no fourth template. A negative index gives the first one.
TEST_P(LevelOrder, AfterTheLastTemplateTheOrderGoesOnAtTheFourth) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(Storage("level", c.Count).GetLevel(c.Index)->Name, "level" + std::to_string(c.Expected));
}

// With N = 5: N gives 3, 2N - 3 gives 0.
INSTANTIATE_TEST_SUITE_P(Indices, LevelOrder,
                         ::testing::Values(OrderCase{5, 0, 0}, OrderCase{5, 4, 4}, OrderCase{5, 5, 3},
                                           OrderCase{5, 6, 4}, OrderCase{5, 7, 0}, OrderCase{5, 8, 1},
                                           OrderCase{5, 12, 0}, OrderCase{1, 9, 0}, OrderCase{2, 2, 1},
                                           OrderCase{5, -2, 0}));

TEST(LevelsStorage, AnEmptyStorageGivesNoTemplate) {
    LogCapture log;
    EXPECT_EQ(LevelsStorage("empty", {}).GetLevel(0), nullptr);
    EXPECT_TRUE(log.Contains("LevelsStorage 'empty' holds no level"));
}

struct TestIndexCase {
    int TestIndex;
    std::string Expected;
};

class StorageChoice : public ::testing::TestWithParam<TestIndexCase> {};

// An index outside the list, whether -1 or one past the end, falls back to the first storage
// instead of failing.
TEST_P(StorageChoice, TheTestIndexPicksAStorageOnlyWhenItNamesOne) {
    LevelsStorageDistributor distributor(GetParam().TestIndex, {Storage("first", 1), Storage("second", 1)});
    EXPECT_EQ(distributor.CurrentStorage().Name(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Indices, StorageChoice,
                         ::testing::Values(TestIndexCase{-1, "first"}, TestIndexCase{0, "first"},
                                           TestIndexCase{1, "second"}, TestIndexCase{2, "first"}));

// Rewards are clamped at both ends, unlike templates, which cycle: index 1000 gives the last
// reward and -4 the first. An empty table has nothing to clamp to, so it gives 0 and logs that.
TEST(LevelsDataConfig, LevelsPastTheTableReuseItsLastRewardWithoutWrapping) {
    LevelsDataConfig table({LevelData{10}, LevelData{20}, LevelData{30}});
    EXPECT_EQ(table.GetData(0).Reward, 10);
    EXPECT_EQ(table.GetData(2).Reward, 30);
    EXPECT_EQ(table.GetData(3).Reward, 30);
    EXPECT_EQ(table.GetData(1000).Reward, 30);
    EXPECT_EQ(table.GetData(-4).Reward, 10);
    LogCapture log;
    EXPECT_EQ(LevelsDataConfig().GetData(0).Reward, 0);
    EXPECT_TRUE(log.Contains("reward table is empty"));
}

// A builder over five named levels with rewards for three.
struct BuilderTest : BattleTest {
    // The test index of -1 names no storage, so the only one, with its five levels, is used. There
    // are fewer rewards than levels on purpose, to let the two index rules give different results.
    BuilderTest() {
        std::vector<LevelsStorage> storages;
        storages.push_back(Storage("level", 5));
        levels = std::make_unique<LevelBulder>(*levelsRoot, services, mutants,
                                               LevelsStorageDistributor(-1, std::move(storages)),
                                               LevelsDataConfig({LevelData{10}, LevelData{20}, LevelData{30}}), storage);
    }

    std::unique_ptr<LevelBulder> levels;
};

TEST_F(BuilderTest, TheLevelForTheStoredIndexIsBuiltAndItsRewardClamped) {
    // One index, two rules: the template order goes on past the end, (5 + 3) mod 5 = 3, while the
    // reward stays at the last of the three entries, 30.
    storage.LevelIndex.SetValue(5);
    Level* level = levels->BuildLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Template().Name, "level3");
    EXPECT_EQ(levels->CurrentLevelData().Reward, 30);
    // The level does not hang directly under the root; there is one object between them.
    EXPECT_EQ(level->Owner().Parent()->Parent(), levelsRoot);
    EXPECT_EQ(levels->CurrentLevel(), level);
}

TEST_F(BuilderTest, NextLevelRaisesAndSavesTheStoredIndex) {
    storage.LevelIndex.SetValue(1);
    levels->NextLevel();
    EXPECT_EQ(storage.LevelIndex.Value(), 2);
    // Reads the preference itself, since a raised value in memory alone would be lost with the
    // next start. The -1 would show that nothing was written.
    EXPECT_EQ(prefs.GetInt("LEVELINDEX", -1), 2);
    EXPECT_EQ(levels->CurrentTemplate()->Name, "level2");
}

TEST_F(BuilderTest, EveryBuildIsAFreshCopyOfTheTemplate) {
    Level& first = *levels->BuildLevel();
    first.Init(customer.GrowthSpeedCustomer());
    MapCell& cell = *first.CellContainer().Cells().front();
    // Changes the unit in the first level to a value the template does not have. If the levels
    // shared state with the template, the second one would show 77 instead of 1.
    cell.CurrentUnit().Value()->Power.SetValue(77);
    // Tracks the old object through its lifetime, because the next build destroys the first level.
    // The references to that level and its cell must not be used after that point.
    const Handle<SceneObject> old(&first.Owner(), first.Owner().GetLifetime());

    Level& second = *levels->BuildLevel();
    second.Init(customer.GrowthSpeedCustomer());
    EXPECT_FALSE(old);  // discarded at once
    EXPECT_EQ(second.CellContainer().Cells().front()->CurrentUnit().Value()->Power.Value(), 1);
    Frame();
    EXPECT_EQ(levelsRoot->ChildCount(), 1u);
}

TEST_F(BuilderTest, ADiscardedLevelsTimersPassesAndAnimationsNeverRunAgain) {
    Level& level = *levels->BuildLevel();
    level.Init(customer.GrowthSpeedCustomer());
    level.StartCounting();
    MapCell& cell = *level.CellContainer().Cells().front();
    cell.CurrentUnit().Value()->PlayDead();
    cell.CurrentUnit().Value()->Shake();
    // Makes sure there is something to clean up; without running timers and an update pass the
    // zeros checked below would prove nothing.
    EXPECT_GT(scheduler.TimerCount(), 0u);
    EXPECT_EQ(updates.Count(), 1u);

    levels->ClearLevel();
    // Timers and update passes must be gone as soon as the level is cleared, before another frame
    // runs, or they would act on a discarded level. The scene children and animations are checked
    // only after more frames.
    EXPECT_EQ(scheduler.TimerCount(), 0u);
    EXPECT_EQ(updates.Count(), 0u);
    EXPECT_EQ(levels->CurrentLevel(), nullptr);
    Frames(120);
    EXPECT_EQ(levelsRoot->ChildCount(), 0u);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(BuilderTest, NothingIsBuiltWithoutATemplate) {
    LevelBulder empty(*levelsRoot, services, mutants, LevelsStorageDistributor(), LevelsDataConfig(), storage);
    int built = 0;
    auto watch = empty.LevelBuilt().Subscribe([&](Level*) { ++built; });
    LogCapture log;
    EXPECT_EQ(empty.BuildLevel(), nullptr);
    EXPECT_TRUE(log.Contains("there is no level to build for level index 0"));
    // Watchers are handed a level pointer, so a failed build must stay silent instead of
    // announcing null.
    EXPECT_EQ(built, 0);
}

// Records the parts it was asked to add and what the level looked like then.
class RecordingParts final : public ILevelPartsBuilder {
public:
    std::vector<std::string> Built;
    std::size_t CellsSeen = 0;

    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override {
        Built.push_back(levelTemplate.Name);
        CellsSeen = level.CellContainer().Cells().size();
        // Units are registered only by Init, so a part builder finds the cells in place but the
        // units container still empty.
        EXPECT_EQ(level.UnitsContainer().Count(), 0u);  // before Init
    }
};

TEST_F(BuilderTest, PartBuildersSeeEveryNewLevelBeforeItIsInitialised) {
    RecordingParts parts;
    levels->AddPartsBuilder(parts);
    levels->BuildLevel();
    storage.LevelIndex.SetValue(2);
    levels->BuildLevel();
    EXPECT_EQ(parts.Built, (std::vector<std::string>{"level0", "level2"}));
    EXPECT_EQ(parts.CellsSeen, 1u);
}

// Watchers of a level hear of it once its parts are in and it is the current one.
TEST_F(BuilderTest, EveryBuiltLevelIsAnnouncedAsTheCurrentOneAfterItsParts) {
    RecordingParts parts;
    levels->AddPartsBuilder(parts);
    std::vector<std::string> announced;
    auto watch = levels->LevelBuilt().Subscribe([&](Level* level) {
        EXPECT_EQ(levels->CurrentLevel(), level);
        // The part builder records a level before the watcher adds its name, so its list is one
        // ahead: 1 against 0 at the first build, 2 against 1 at the second.
        EXPECT_EQ(parts.Built.size(), announced.size() + 1) << "the parts come first";
        EXPECT_EQ(level->UnitsContainer().Count(), 0u) << "before Init";
        announced.push_back(level->Template().Name);
    });
    levels->BuildLevel();
    storage.LevelIndex.SetValue(3);
    levels->BuildLevel();
    EXPECT_EQ(announced, (std::vector<std::string>{"level0", "level3"}));
}

TEST(LevelsCatalogLoader, ReadsTheStoragesTheirLevelsAndTheRewards) {
    LevelsCatalog catalog = LevelsCatalogLoader::Load(testing::FixturePath("levels.json"));
    for (const auto& problem : catalog.Problems) ADD_FAILURE() << problem;
    EXPECT_EQ(catalog.Distributor.StorageCount(), 2);
    EXPECT_EQ(catalog.Distributor.CurrentStorage().Name(), "trial");
    EXPECT_EQ(catalog.Distributor.CurrentStorage().Count(), 3);
    EXPECT_EQ(catalog.Distributor.CurrentStorage().GetLevel(1)->Name, "duel");
    // A file named twice is read once.
    EXPECT_EQ(catalog.Distributor.CurrentStorage().GetLevel(0), catalog.Distributor.CurrentStorage().GetLevel(2));
    EXPECT_EQ(catalog.LevelsData.Count(), 3);
    EXPECT_EQ(catalog.LevelsData.GetData(1).Reward, 75);
}

TEST(LevelsCatalogLoader, ReportsEveryProblemWithItsFileAndField) {
    testing::TempDir folder;
    // Well-formed JSON with an empty cell list, so the fault lies in the content and not in the
    // syntax. The index below adds a missing file, a storage without levels and a negative reward,
    // and loading must go on past each fault to report all four.
    folder.Write("broken.json", R"({"marchingSpeed": 1, "camera": [0, 1, 2], "rules": {}, "cells": []})");
    const std::string index = folder.Write(
        "levels.json", R"({"storages": [{"levels": ["broken.json", "missing.json"]}, {"levels": []}], "rewards": [5, -1]})");
    LevelsCatalog catalog = LevelsCatalogLoader::Load(index);
    EXPECT_FALSE(catalog.IsValid());
    // Looks for the text anywhere in any problem, so the tests depend neither on the order of the
    // reports nor on what follows the quoted part.
    auto reported = [&](const std::string& text) {
        for (const auto& problem : catalog.Problems)
            if (problem.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(reported(folder.File("broken.json") + ": /cells: must be a non-empty array of cells"));
    EXPECT_TRUE(reported(folder.File("missing.json") + ": can't open"));
    EXPECT_TRUE(reported(index + ": /storages/1/levels: must name at least one level file"));
    EXPECT_TRUE(reported(index + ": /rewards/1: must be 0 or more"));
}

// The last index there can be stays, rather than wrap to a negative index and start over.
TEST_F(BuilderTest, NextLevelStaysAtTheLastPossibleIndex) {
    storage.LevelIndex.SetValue(std::numeric_limits<std::int32_t>::max());
    levels->NextLevel();
    EXPECT_EQ(storage.LevelIndex.Value(), std::numeric_limits<std::int32_t>::max());
    // The saved value must stay at the maximum too; a wrapped one would be negative, which the
    // storage treats as the first level.
    EXPECT_EQ(prefs.GetInt("LEVELINDEX", -1), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace cf
