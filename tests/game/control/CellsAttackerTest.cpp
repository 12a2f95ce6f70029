/*
 * Checks how a CellsAttacker turns a released selection into orders. The tests write the attackers
 * and the target into the shared SelectionData and then drop IsSelection to false, which is the
 * release. The outcome is read from four sides: the units' states, the log, the turns reported to
 * the analytics and the orders heard by a subscriber.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/control/CellsAttacker.h"
#include "game/control/SelectionData.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/units/ITurnAnalytics.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/UnitState.h"

namespace cf {
namespace {

using testing::Arena;

class RecordingAnalytics final : public ITurnAnalytics {
public:
    // Kept in order of arrival as (is attack, duration); the size also tells a heard order how
    // many turns came before it.
    std::vector<std::pair<bool, float>> Turns;
    void TrackTurn(bool isAttack, float duration) override { Turns.emplace_back(isAttack, duration); }
};

struct CellsAttackerTest : testing::BattleTest {
    void SetUp() override {
        Build(Arena(0.0f, {{"a", "Player", 5, 0, 0},
                           {"empty", "Player", 0, 3, 0},
                           {"walled", "Player", 6, 6, 0},
                           {"busy", "Player", 7, 9, 0},
                           {"camp", "Enemy_1", 4, 0, 10},
                           {"own", "Player", 2, 12, 0}}));
        // The start cell alone decides: "walled" has no path to any target, and the other cells
        // have one to every target.
        selection.SetValidatePathFunc([this](const MapCell* from, const MapCell*) { return from != &Cell("walled"); });
    }

    // An order of `attackers` on `target`, released at once.
    void Order(std::vector<std::string> attackers, std::string_view target) {
        // Raised first so that the last line is a real change from true to false. The attackers
        // and the target have to be filled in between, since the release acts on what the
        // selection holds at that moment.
        selection.IsSelection.SetValue(true);
        selection.Attackers.Clear();
        for (const auto& name : attackers) selection.Attackers.Add(MapCellHandle(&Cell(name)));
        // An empty name stands for a release over no cell and gives a null handle.
        selection.Target.SetValue(MapCellHandle(target.empty() ? nullptr : &Cell(target)));
        selection.IsSelection.SetValue(false);
    }

    // The orders heard, as attacker names, the target's name and whether it was an attack,
    // with how many turns had been reported when each came.
    struct HeardOrder {
        // Names instead of cell pointers let a whole list of orders be compared with literals.
        std::vector<std::string> Attackers;
        std::string Target;
        bool IsAttack = false;
        std::size_t TurnsBefore = 0;

        friend bool operator==(const HeardOrder&, const HeardOrder&) = default;
    };

    Disposable HearOrders() {
        return attacker.Orders().Subscribe([this](const CellsAttacker::Order& order) {
            HeardOrder heard{{}, order.Target->Name(), order.IsAttack, analytics.Turns.size()};
            for (const MapCell* cell : order.Attackers) heard.Attackers.push_back(cell->Name());
            orders.push_back(heard);
        });
    }

    SelectionData selection;
    RecordingAnalytics analytics;
    // Declared after the selection and the analytics because members are built in this order and
    // the attacker takes both; it is also destroyed before them.
    CellsAttacker attacker{selection, time, analytics};
    std::vector<HeardOrder> orders;
};

TEST_F(CellsAttackerTest, SendsEveryDefendingPlayerAttackerWithAFreePathAndLogsEachOrder) {
    // One attacker for each case: "a" can go, "empty" has no troops, "walled" has no path, and
    // "busy" is merging instead of defending.
    UnitOn("busy").SetState(UnitState::Merge);
    MutantUnit& sent = UnitOn("a");
    attacker.ControllStarted();
    // The turn is timed from ControllStarted: 90 frames at 60 a second give the 1.5 s expected
    // below.
    Frames(90);
    auto hearing = HearOrders();
    LogCapture log;
    Order({"a", "empty", "walled", "busy"}, "camp");

    EXPECT_EQ(sent.State(), UnitState::Move);
    EXPECT_EQ(sent.AttackTargetCell(), &Cell("camp"));
    EXPECT_EQ(UnitOn("empty").State(), UnitState::Defend);  // nothing to send, but ordered
    EXPECT_EQ(UnitOn("walled").State(), UnitState::Defend);
    EXPECT_EQ(UnitOn("busy").State(), UnitState::Merge);
    // The whole log is compared, so the two refused cells must leave no line, while "empty" gets
    // one though nobody leaves it.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "<b>◘ PLAYER TURN from <color=blue>'A'</color> to <color=brown>'CAMP'</color></b>",
                               "<b>◘ PLAYER TURN from <color=blue>'EMPTY'</color> to <color=brown>'CAMP'</color></b>",
                           }));
    // Four attackers in one release still make a single turn.
    ASSERT_EQ(analytics.Turns.size(), 1u);
    EXPECT_TRUE(analytics.Turns[0].first);
    EXPECT_NEAR(analytics.Turns[0].second, 1.5f, 1e-4f);
    EXPECT_EQ(orders, (std::vector<HeardOrder>{{{"a", "empty"}, "camp", true, 0}})) << "heard before the turn";
}

TEST_F(CellsAttackerTest, AnOrderWithoutTroopsSendsNothingButCountsAsATurn) {
    Order({"empty"}, "camp");
    // The arena has six cells with a unit each, the empty one included, so a count of six means no
    // marching unit was added.
    EXPECT_EQ(Dispatcher().Count(), 6u);
    EXPECT_EQ(analytics.Turns.size(), 1u);
}

TEST_F(CellsAttackerTest, AnOrderOnAnOwnCellIsAMergeTurnTimedFromThePreviousTurn) {
    auto hearing = HearOrders();
    Order({"a"}, "camp");
    Frames(30);
    // "walled" is refused for its path, so the order is heard with no attackers. It is still a
    // turn, 30 frames or 0.5 s after the first, and no attack because the target is the player's
    // own.
    Order({"walled"}, "own");
    ASSERT_EQ(analytics.Turns.size(), 2u);
    EXPECT_FALSE(analytics.Turns[1].first);
    EXPECT_NEAR(analytics.Turns[1].second, 0.5f, 1e-4f);
    EXPECT_EQ(orders, (std::vector<HeardOrder>{{{"a"}, "camp", true, 0}, {{}, "own", false, 1}}))
        << "an order that sent nothing is heard too";
}

TEST_F(CellsAttackerTest, AReleaseWithoutTargetOrAttackersIsNoTurn) {
    auto hearing = HearOrders();
    // Each release lacks one half: the first has an attacker but no target, the second a target
    // but no attacker.
    Order({"a"}, "");
    Order({}, "camp");
    EXPECT_TRUE(analytics.Turns.empty());
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(UnitOn("a").State(), UnitState::Defend);
}

TEST_F(CellsAttackerTest, AnAttackerThatIsNoLongerThePlayersIsNotSent) {
    MutantUnit& invader = CurrentLevel().MutantFactory().CreateMutant(TeamID::Enemy_1);
    invader.Power.SetValue(9);
    // The cell changes hands before the order, so the selection names a cell whose unit is now the
    // enemy's. That unit must stay in defence, yet the release is still counted as a turn.
    Cell("a").CaptureCell(invader);
    Order({"a"}, "camp");
    EXPECT_EQ(invader.State(), UnitState::Defend);
    EXPECT_EQ(analytics.Turns.size(), 1u);
}

// The selection is filled before the attacker is built, because subscribing can deliver the
// current value, false, at once. With "a" and "camp" ready, taking that for a release would send
// the unit and report a turn.
TEST(CellsAttacker, TheIdleStateSeenOnSubscribingIsNoRelease) {
    testing::BattleWorld world;
    world.Build(Arena(0.0f, {{"a", "Player", 5, 0, 0}, {"camp", "Enemy_1", 4, 0, 10}}));
    SelectionData selection;
    selection.Attackers.Add(MapCellHandle(&world.Cell("a")));
    selection.Target.SetValue(MapCellHandle(&world.Cell("camp")));
    RecordingAnalytics analytics;
    CellsAttacker attacker(selection, world.time, analytics);
    EXPECT_TRUE(analytics.Turns.empty());
    EXPECT_EQ(world.UnitOn("a").State(), UnitState::Defend);
}

}  // namespace
}  // namespace cf
