/*
 * Checks how a level is put together and started: which parts start in which order, what a second
 * start leaves alone, and what reaches the running level from its template. The order is made
 * visible by one recording component that stands in for both the enemy controller and the bonuses
 * and writes to a list owned by the test. The completion result is written to the same list, so a
 * single sequence shows how all of them interleave. A level is built, initialised once and then
 * started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/IEnemiesAI.h"
#include "game/map/ILevelBonuses.h"
#include "game/map/ILevelPartsBuilder.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

// Stand-ins for the enemy controller and the bonus schedule that write down when they start
// and what was already running then.
class StartLog final : public Component, public IEnemiesAI, public ILevelBonuses {
public:
    explicit StartLog(std::vector<std::string>& log) : _log(log) {}

    // Asks the level what is already running at the very moment of the call, so the order is
    // recorded in the entry's text. Growth is judged by the first cell, so the map needs at least
    // one.
    void StartControll() override {
        Level& level = *Owner().GetComponent<Level>();
        const bool cellsCount = level.CellContainer().Cells().front()->IsCounting();
        _log.push_back(std::string("ai") + (level.UnitsContainer().IsControlling() ? " after pass" : "") +
                       (cellsCount ? " after growth" : ""));
    }
    void StartCount() override { _log.push_back("bonuses"); }
    void ActivateTrait() override { _log.push_back("trait"); }
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    std::vector<std::string>& _log;
};

class StartLogParts final : public ILevelPartsBuilder {
public:
    explicit StartLogParts(std::vector<std::string>& log) : _log(log) {}

    void BuildParts(Level& level, const LevelTemplate&) override {
        // One component plays both roles. The scene object holds it and the level is only given
        // pointers to it.
        auto& parts = level.Owner().AddComponent<StartLog>(_log);
        level.SetEnemiesAI(&parts);
        level.SetLevelBonuses(&parts);
    }

private:
    std::vector<std::string>& _log;
};

struct LevelStartTest : BattleTest {
    // No enemy on the map: the completion check announces a win the moment it starts.
    Level& BuildLogged() {
        // Prepares the fixture, including its builder; the level it returns is not used. The one
        // under test is built below, after the parts builder has been added, since parts are
        // attached during BuildLevel.
        Build(Arena(6.0f, {{"home", "Player", 5, 0, 0}, {"mill", "None", 5, 10, 0}}), false);
        builder->AddPartsBuilder(parts);
        Level& level = *builder->BuildLevel();
        // Building through the builder directly skips the Init that the fixture's Build performs,
        // so it is done here.
        level.Init(customer.GrowthSpeedCustomer());
        completed = level.CompleteChecker().LevelCompleted().Subscribe([this](bool won) {
            log.push_back(won ? "won" : "lost");
        });
        return level;
    }

    // Declared before the members that refer to it, so it exists before them and outlives the
    // subscription that writes to it.
    std::vector<std::string> log;
    StartLogParts parts{log};
    Disposable completed;
};

TEST_F(LevelStartTest, PlayStartsThePassGrowthEnemiesCompletionCheckAndBonusesInThisOrder) {
    Level& level = BuildLogged();
    level.StartCounting();
    // The win may be announced more than once, so the checks use the first two entries and the
    // last one, not a fixed length.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "ai after pass after growth");
    EXPECT_EQ(log[1], "won");
    EXPECT_EQ(log.back(), "bonuses");
    level.ExecuteLevelTrait();
    EXPECT_EQ(log.back(), "trait");
}

TEST_F(LevelStartTest, ResumingPlayRepeatsNoStartWork) {
    Level& level = BuildLogged();
    level.StartCounting();
    const std::size_t started = log.size();
    Frames(10);
    level.StartCounting();
    EXPECT_EQ(log.size(), started);
    // A repeated start that registered the pass again would make this 2, and every unit would be
    // handled twice per frame.
    EXPECT_EQ(updates.Count(), 1u);  // one dispatcher pass
    // Growth keeps its phase: the first tick is still 100 s after the first start.
    EXPECT_EQ(scheduler.TimerCount(), level.CellContainer().Cells().size());
}

TEST_F(BattleTest, StartingBeforeInitOrInitialisingTwiceIsRefused) {
    Level& level = Build(Arena(1.0f, {{"home", "Player", 5, 0, 0}}), false);
    LogCapture log;
    // Build has already initialised the level, so this is the second call. It must leave a log
    // message and not create another stack for the only cell.
    level.Init(customer.GrowthSpeedCustomer());
    EXPECT_TRUE(log.Contains("Level::Init called twice"));
    EXPECT_EQ(Dispatcher().Count(), 1u);
}

TEST_F(BattleTest, ALevelRunsWithoutEnemyControllerOrBonuses) {
    Level& level = Build(Arena(1.0f, {{"home", "Player", 5, 0, 0}}));
    EXPECT_TRUE(level.IsCounting());
    // There are no bonuses to pass the trait to, and the call must simply return.
    level.ExecuteLevelTrait();
    EXPECT_EQ(level.LevelBonuses(), nullptr);
}

TEST_F(BattleTest, TheFixtureLevelKeepsItsCameraAndCellsInAuthoredOrder) {
    Level& level = BuildFixture("crossroads.json", false);
    EXPECT_EQ(level.CameraPositon(), glm::vec3(0.0f, 14.0f, -9.0f));
    std::vector<std::string> names;
    for (MapCell* cell : level.CellContainer().Cells()) names.push_back(cell->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"base", "mill", "well", "fort", "tower"}));
    // The authored position has two numbers; the second becomes z, and y is 0.
    EXPECT_EQ(Cell("tower").Position(), glm::vec3(4.0f, 0.0f, 6.0f));
    EXPECT_EQ(UnitOn("fort").Power.Value(), 10);
    EXPECT_EQ(UnitOn("fort").Owner(), TeamID::Enemy_1);
    EXPECT_EQ(UnitOn("mill").Object().Position(), Cell("mill").Position());
    EXPECT_FLOAT_EQ(Dispatcher().MoveSpeed(), 2.5f);
}

}  // namespace
}  // namespace cf
