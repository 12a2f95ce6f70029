/*
 * Plays small battles frame by frame and records the wins and losses that the completion check
 * announces, in order, in one vector. A test builds a level that is not yet running, subscribes,
 * and then starts it, so that results announced during the start are caught too. The level's
 * marching speed is 0, so an attacker is set beside its target by hand to make the fight begin.
 * The frame counts then pin down when a beaten stack stops holding the level open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/Level.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/MapCellReads.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitState.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

struct CompletionTest : BattleTest {
    Level& BuildWatched(const std::vector<testing::ArenaCell>& cells) {
        Level& level = Build(Arena(0.0f, cells), false);
        // Subscribing has to come before the start: with no enemy on the map the win is announced
        // inside StartCounting itself.
        watch = level.CompleteChecker().LevelCompleted().Subscribe([this](bool won) { results.push_back(won); });
        return level;
    }

    // Sends `from`'s stack to `to`, putting it right next to the target.
    MutantUnit& SendNextTo(std::string_view from, std::string_view to) {
        // Looked up before the attack, because an attack leaves a different stack on the cell and
        // a later lookup would return that one.
        MutantUnit& unit = UnitOn(from);
        Attack(from, to);
        unit.Object().SetPosition(MapCellReads::Position(Cell(to)) + glm::vec3(1.0f, 0.0f, 0.0f));
        return unit;
    }

    std::vector<bool> results;
    Disposable watch;
};

TEST_F(CompletionTest, NothingIsAnnouncedBeforeTheCheckStarts) {
    BuildWatched({{"home", "Player", 5, 0, 0}});
    Frames(10);
    EXPECT_TRUE(results.empty());
}

TEST_F(CompletionTest, AMapWithoutEnemiesIsWonTheMomentTheCheckStarts) {
    Level& level = BuildWatched({{"home", "Player", 5, 0, 0}, {"mill", "None", 5, 10, 0}});
    level.StartCounting();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front(), true);
    // How often the win is repeated is left open; only the value of the announcements is fixed.
    EXPECT_EQ(results, std::vector<bool>(results.size(), true));
}

// With neither an enemy nor a player on the map both end conditions hold, so a single start
// announces two results.
TEST_F(CompletionTest, AMapThatIsBothWonAndLostAnnouncesTheWinFirst) {
    Level& level = BuildWatched({{"mill", "None", 5, 0, 0}});
    level.StartCounting();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(CompletionTest, TheFailOptionMakesTheNextCheckALossAfterTheWin) {
    Level& level = BuildWatched({{"home", "Player", 5, 0, 0}});
    bool fail = false;
    level.CompleteChecker().SetFailOption([&] { return fail; });
    level.StartCounting();
    EXPECT_EQ(results, std::vector<bool>{true});
    fail = true;
    // Clearing away a dead stack brings on the next check. The map still has no enemy, so that
    // check repeats the win before the fail option adds the loss.
    MutantUnit& dying = level.MutantFactory().CreateMutant(TeamID::None);
    dying.SetState(UnitState::Dead);
    Frame();
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
}

TEST_F(CompletionTest, TakingTheLastEnemyCellWinsOnlyOnceTheBeatenDefenderIsRemoved) {
    Level& level = BuildWatched({{"home", "Player", 10, -20, 0}, {"camp", "Enemy_1", 3, 0, 0}});
    level.StartCounting();
    EXPECT_TRUE(results.empty());
    SendNextTo("home", "camp");
    Frames(16);
    ASSERT_EQ(MapCellReads::Owner(Cell("camp")).Value(), TeamID::Player);
    EXPECT_TRUE(results.empty());  // the defender is dying, which counts as alive
    Frames(30);
    EXPECT_TRUE(results.empty());  // dead now, removed by the next pass
    Frame();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(CompletionTest, AnEnemyStackStillMarchingKeepsTheLevelOpen) {
    // Once camp and fort are taken the enemy owns no cell, so it is the stack sent towards farm
    // that holds back the win.
    Level& level = BuildWatched(
        {{"home", "Player", 10, -20, 0}, {"camp", "Enemy_1", 3, 0, 0}, {"fort", "Enemy_1", 4, 0, 20}, {"farm", "Player", 2, 40, 0}});
    level.StartCounting();
    Attack("fort", "farm");  // marches at speed 0: never arrives
    SendNextTo("home", "camp");
    Frames(16 + 31);
    ASSERT_EQ(MapCellReads::Owner(Cell("camp")).Value(), TeamID::Player);
    // fort itself still belongs to the enemy; take it too.
    SendNextTo("camp", "fort");
    Frames(16 + 31);
    ASSERT_EQ(MapCellReads::Owner(Cell("fort")).Value(), TeamID::Player);
    EXPECT_TRUE(results.empty());
}

TEST_F(CompletionTest, LosingTheLastPlayerCellWithNoPlayerStackLeftIsALoss) {
    Level& level = BuildWatched({{"home", "Player", 3, 0, 0}, {"camp", "Enemy_1", 10, -20, 0}});
    level.StartCounting();
    SendNextTo("camp", "home");
    Frames(16);
    ASSERT_EQ(MapCellReads::Owner(Cell("home")).Value(), TeamID::Enemy_1);
    EXPECT_TRUE(results.empty());
    // The beaten stack needs the same 31 frames here as in the winning case: 30 until it is dead
    // and one more for its removal.
    Frames(31);
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace cf
