#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/reactive/Operators.h"
#include "engine/ui/UiButton.h"
#include "game/control/CellsSelector.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/DVR.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/units/UnitDispatcher.h"

namespace cf::testing {
namespace {

// Play starts at once: the first levels skip the menu.
struct PlayWorld : FlowWorld {
    PlayWorld() {
        Start();
        EXPECT_EQ(State(), "GameState");
        completion = CurrentLevel().CompleteChecker().LevelCompleted().Subscribe([this](bool won) {
            if (!completedAt) completedAt = Completion{won, FrameCount()};
        });
    }

    // The home cell's whole stack marches on the enemy camp, which it outnumbers.
    MutantUnit& AttackCamp() {
        MutantUnit& marching = *Cell("home").CurrentUnit().Value();
        Cell("home").Attack(Cell("camp"));
        return marching;
    }

    struct Completion {
        bool Won = false;
        std::uint64_t Frame = 0;
    };
    std::optional<Completion> completedAt;
    Disposable completion;
};

// The frame in which the attack on the camp wins the level, when nothing interrupts it.
std::uint64_t WinningFrame() {
    PlayWorld world;
    world.AttackCamp();
    for (int i = 0; i < 60 * 20 && !world.completedAt; ++i) world.Frame();
    EXPECT_TRUE(world.completedAt && world.completedAt->Won);
    return world.completedAt ? world.completedAt->Frame : 0;
}

// A world in which the home stack was sent on the camp and the restart button clicked in the
// very frame in which that attack wins the level.
std::unique_ptr<PlayWorld> RestartClickedAsTheLevelIsWon() {
    const std::uint64_t winningFrame = WinningFrame();
    EXPECT_GT(winningFrame, 0u);
    auto world = std::make_unique<PlayWorld>();
    world->AttackCamp();
    const glm::vec2 restart = FlowWorld::ScreenPoint(world->Screens().RestartButton->Button());
    while (world->FrameCount() + 2 < winningFrame) world->Frame();
    world->Press(restart);
    EXPECT_FALSE(world->completedAt);
    world->Release(restart);
    return world;
}

// The restart button and the level's end compete for the same frame: the first value sent to
// the level-end subject wins, and the second is not heard. The canvas takes the click before the
// battle's pass decides the level, so a click in the winning frame opens the restart menu.
TEST(FlowPlayTest, ARestartAndAWinInTheSameFrameLeadToTheRestart) {
    const std::unique_ptr<PlayWorld> played = RestartClickedAsTheLevelIsWon();
    PlayWorld& world = *played;

    ASSERT_TRUE(world.completedAt);
    EXPECT_TRUE(world.completedAt->Won);
    EXPECT_EQ(world.completedAt->Frame, world.FrameCount()) << "the click and the win came in one frame";
    EXPECT_EQ(world.State(), "RestartState");
    EXPECT_EQ(world.entered.back(), "RestartState");
    EXPECT_EQ(world.Clocks().TimeScale(), 0.0f);
    EXPECT_FALSE(world.Screens().RestartMenu->IsFailed());
    world.RunFor(3.0);
    EXPECT_EQ(world.State(), "RestartState") << "the win started no level-end chain";
}

// The win that the restart menu came before still counts once the menu is closed: nothing on
// the map changes any more, so only a fresh check can end the level.
TEST(FlowPlayTest, ALevelWonBehindTheRestartMenuEndsWhenTheMenuIsClosed) {
    const std::unique_ptr<PlayWorld> played = RestartClickedAsTheLevelIsWon();
    PlayWorld& world = *played;
    ASSERT_EQ(world.State(), "RestartState");
    world.RunFor(0.5);  // the menu comes in

    world.Tap(world.Screens().RestartMenu->CloseButton());
    world.RunFor(0.5);
    EXPECT_EQ(world.entered.back(), "LevelendCoinsState");
    EXPECT_EQ(world.Clocks().TimeScale(), 1.0f);
    EXPECT_FALSE(world.game->Selector().IsControlling());
    world.RunFor(3.0);
    EXPECT_THAT(world.entered, ::testing::Contains("PreResultState"));
    EXPECT_NE(world.State(), "RestartState") << "a win goes on to the win screen";
}

// A level decided before anyone could play (no enemy cell, or no player cell) announces inside
// the start of play; play must hear it and start the level-end chain.
TEST(FlowPlayTest, ALevelDecidedAtItsStartGoesStraightToTheLevelEnd) {
    struct Case {
        int LevelIndex;
        bool Won;
    };
    for (const Case& decided : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(decided.LevelIndex);
        FlowWorld world(FlowOptions{.StoredLevelIndex = decided.LevelIndex, .Levels = "flow_decided_levels.json"});
        world.Start();
        EXPECT_EQ(world.State(), "LevelendCoinsState");
        EXPECT_FALSE(world.Screens().RestartButton->IsShown());
        EXPECT_FALSE(world.game->Selector().IsControlling());
        world.RunFor(3.0);
        EXPECT_THAT(world.entered, ::testing::Contains("PreResultState"));
        if (decided.Won) {
            EXPECT_NE(world.State(), "RestartState");
        } else {
            EXPECT_EQ(world.State(), "RestartState");
            EXPECT_TRUE(world.Screens().RestartMenu->IsFailed());
        }
    }
}

// Closing the restart menu resumes the running level without repeating its start work: the
// marching stack still moves once per frame, the enemy keeps one turn loop per team and the
// battle one pass, and control and the restart button are back.
TEST(FlowPlayTest, ClosingTheRestartMenuResumesTheLevelWithoutStartingItAgain) {
    PlayWorld world;
    MutantUnit& marching = world.AttackCamp();
    world.RunFor(0.25);
    Scheduler& scheduler = world.runtime->GetScheduler();
    UpdateList& updates = world.runtime->Updates();
    const std::size_t routines = scheduler.RoutineCount();
    const std::size_t callbacks = updates.Count();

    world.Tap(world.Screens().RestartButton->Button());
    ASSERT_EQ(world.State(), "RestartState");
    EXPECT_FALSE(world.game->Selector().IsControlling());
    const glm::vec3 frozenAt = marching.OwnerPosition();
    world.RunFor(0.5);
    EXPECT_EQ(marching.OwnerPosition(), frozenAt) << "the level stands still behind the menu";

    world.Tap(world.Screens().RestartMenu->CloseButton());
    ASSERT_EQ(world.State(), "GameState");
    EXPECT_EQ(world.Clocks().TimeScale(), 1.0f);
    EXPECT_TRUE(world.game->Selector().IsControlling());
    world.RunFor(0.5);
    EXPECT_TRUE(world.Screens().RestartButton->IsShown());
    EXPECT_EQ(scheduler.RoutineCount(), routines);
    EXPECT_EQ(updates.Count(), callbacks);

    const float stepLength = world.CurrentLevel().Template().MarchingSpeed * static_cast<float>(FlowWorld::STEP);
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 before = marching.OwnerPosition();
        world.Frame();
        EXPECT_NEAR(glm::distance(marching.OwnerPosition(), before), stepLength, stepLength * 0.01f);
    }

    // The level goes on to its end as before.
    for (int i = 0; i < 60 * 20 && !world.completedAt; ++i) world.Frame();
    ASSERT_TRUE(world.completedAt);
    EXPECT_TRUE(world.completedAt->Won);
    EXPECT_EQ(world.State(), "LevelendCoinsState");
}

}  // namespace
}  // namespace cf::testing
