/*
 * Plays finger gestures on a built level and checks which taps, selections and orders come of
 * them. SelectorTest starts the level, collects tapped cells and remembers the stack on each cell,
 * so that SentTo and NothingSent can later tell which stacks left. Gestures are injected as
 * pointer events, one frame per press, move or release, and the result is read back from
 * selector->Data, the cell highlights and the recorded turns. Tap, Drag and Magnet run this
 * fixture over several parameter values.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/fixtures/ControlWorld.h"
#include "game/flow/DVR.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

using testing::ControlTest;
using testing::ScopedValue;

const char* const SELECTION_LEVEL = "control_selection_level.json";
const std::vector<std::string> ALL_CELLS{"A", "B", "C", "E", "N"};

struct SelectorTest : ControlTest {
    std::vector<MapCell*> taps;
    // Declared after taps and so destroyed before it, because the callback writes to taps. The
    // selector sits in a base class and outlives both.
    CompositeDisposable subscriptions;
    std::map<std::string, MutantUnit*> stacks;  // each cell's stack before the order

    void SetUp() override {
        // Play creates the selector and the units, so the subscription and the stack pointers can
        // only be taken after it.
        Play(SELECTION_LEVEL);
        subscriptions.Add(selector->CellTap().Subscribe([this](MapCell* cell) { taps.push_back(cell); }));
        for (const std::string& name : ALL_CELLS) stacks[name] = &UnitOn(name);
    }

    // The cells whose stack left for `target`.
    std::vector<std::string> SentTo(const std::string& target) {
        std::vector<std::string> sent;
        for (const std::string& name : ALL_CELLS) {
            // The stack is followed by its own pointer, as it may have left the cell. Moving is
            // not enough: one heading for another cell is left out.
            MutantUnit* stack = stacks[name];
            if (stack->State() == UnitState::Move && stack->AttackTargetCell() == &Cell(target)) sent.push_back(name);
        }
        return sent;
    }
    bool NothingSent() {
        // A single stack in a state other than Defend gives false, so this also catches an order
        // to a wrong cell, which SentTo would miss.
        for (const std::string& name : ALL_CELLS)
            if (stacks[name]->State() != UnitState::Defend) return false;
        return true;
    }
    // "S" selected, "T" selected and targeted, "" neither, for every cell.
    std::vector<std::string> Highlights() {
        std::vector<std::string> flags;
        for (const std::string& name : ALL_CELLS) {
            const MapCell& cell = Cell(name);
            // The flags are read independently: a cell that is targeted but not selected would
            // come out as "T" and fail against an expected "ST".
            flags.push_back(std::string(cell.Selected.Value() ? "S" : "") + (cell.Targeted.Value() ? "T" : ""));
        }
        return flags;
    }
    void HoldFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

struct TapCase {
    const char* Name;
    const char* Cell;
    float TimeScale;
    // The release takes a frame of its own, so a press lasts HeldFrames + 1 frames: 20 gives 21/60
    // = 0.35 s.
    int HeldFrames;  // frames between the press and the release frame
    bool Tap;
};

class Tap : public SelectorTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Tap, QuickReleaseOnThePressedCellIsATapInRealTimeAndNeverAnOrder) {
    const TapCase& c = GetParam();
    // Set before the press so that the whole hold runs at this scale. At 4.0 the 21 frames of
    // QuickInFastGameTime are 1.4 s of game time, yet still a tap, because real time decides.
    time.SetTimeScale(c.TimeScale);
    Press(c.Cell);
    HoldFrames(c.HeldFrames);
    Release(c.Cell);

    if (c.Tap) {
        EXPECT_EQ(taps, std::vector<MapCell*>{&Cell(c.Cell)});
    } else {
        EXPECT_TRUE(taps.empty());
    }
    // A press on A does begin a selection, but without a target its end must leave neither an
    // order nor a reported turn.
    EXPECT_FALSE(selector->Data.IsSelection.Value());
    EXPECT_TRUE(NothingSent());
    EXPECT_TRUE(turns.IsAttack.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tap,
    ::testing::Values(TapCase{"Quick", "A", 1.0f, 20, true},  // 0.35 s
                      TapCase{"Long", "A", 1.0f, 35, false},  // 0.6 s
                      TapCase{"LongWhilePaused", "A", 0.0f, 35, false},  // real time passes all the same
                      TapCase{"QuickInFastGameTime", "A", 4.0f, 20, true},
                      TapCase{"EnemyCell", "E", 1.0f, 5, true},
                      TapCase{"NeutralCell", "N", 1.0f, 5, true}),
    [](const ::testing::TestParamInfo<TapCase>& param) { return std::string(param.param.Name); });

TEST_F(SelectorTest, ReleaseOnAnotherCellThanThePressedOneIsNoTap) {
    // E and N each answer a quick tap in the cases above, so the change of cell alone must prevent
    // it here.
    Press("E");
    Release("N");
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(selector->Data.IsSelection.Value());
}

struct DragCase {
    const char* Name;
    std::vector<std::string> Path;  // press on the first, a frame over each further one, release on the last
    std::vector<std::string> Attackers;
    std::string Target;             // "" for none
    std::vector<std::string> Highlights;  // before the release, in ALL_CELLS order
    std::vector<std::string> Sent;  // the stacks that left for the target
    // Sum over the selected attackers, blocked ones included: BlockedAttackerStays expects 10 + 6
    // = 16, though only B's 6 leave.
    int AttackerPower;
};

class Drag : public SelectorTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, GivesTheOrderTheFingerDrew) {
    const DragCase& c = GetParam();
    Press(c.Path.front());
    // The last entry is left to the release below, so {A, E, E} presses A, moves once to E and
    // releases there.
    for (std::size_t i = 1; i + 1 < c.Path.size(); ++i) {
        if (c.Path[i] == "ground") {
            MoveAt(ScreenAt(0.0f, 3.0f));
        } else {
            Move(c.Path[i]);
        }
    }
    // Checked with the finger still down, because the release takes the highlights away.
    EXPECT_TRUE(selector->Data.IsSelection.Value());
    EXPECT_EQ(AttackerNames(), c.Attackers);
    EXPECT_EQ(TargetName(), c.Target);
    EXPECT_EQ(Highlights(), c.Highlights);

    const std::string& last = c.Path.back();
    if (last == "ground") {
        ReleaseAt(ScreenAt(0.0f, 3.0f));
    } else {
        Release(last);
    }
    EXPECT_FALSE(selector->Data.IsSelection.Value());
    EXPECT_EQ(selector->Data.AttackerPower, c.AttackerPower);
    if (c.Target.empty()) {
        EXPECT_TRUE(NothingSent());
        EXPECT_TRUE(turns.IsAttack.empty());
    } else {
        EXPECT_EQ(SentTo(c.Target), c.Sent);
        // One order is one turn, however many stacks it sends: OverTwoOwnCells launches three and
        // reports one.
        EXPECT_EQ(turns.IsAttack.size(), 1u);
    }
    // The selection keeps its order for those who read it after the release; the rings go.
    EXPECT_EQ(AttackerNames(), c.Attackers);
    EXPECT_EQ(TargetName(), c.Target);
    EXPECT_EQ(Highlights(), std::vector<std::string>(ALL_CELLS.size(), ""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drag,
    ::testing::Values(
        DragCase{"OwnToEnemy", {"A", "E", "E"}, {"A"}, "E", {"S", "", "", "ST", ""}, {"A"}, 10},
        // The sole attacker never becomes its own target: E stays the target.
        DragCase{"OwnToEnemyAndBack", {"A", "E", "A", "A"}, {"A"}, "E", {"S", "", "", "ST", ""}, {"A"}, 10},
        DragCase{"OverTwoOwnCells", {"A", "B", "C", "E", "E"}, {"A", "B", "C"}, "E", {"S", "S", "S", "ST", ""},
                 {"A", "B", "C"}, 20},
        // Back to the first cell: the order reverses into a reinforcement of A.
        DragCase{"OwnToOwnAndBack", {"A", "B", "A", "A"}, {"B"}, "A", {"ST", "S", "", "", ""}, {"B"}, 6},
        DragCase{"LiftedOverGround", {"A", "E", "ground", "ground"}, {"A"}, "", {"S", "", "", "", ""}, {}, 10},
        // A wall stands between A and N: only B goes.
        DragCase{"BlockedAttackerStays", {"A", "B", "N", "N"}, {"A", "B"}, "N", {"S", "S", "", "", "ST"}, {"B"}, 16}),
    [](const ::testing::TestParamInfo<DragCase>& param) { return std::string(param.param.Name); });

TEST_F(SelectorTest, AttackerCapturedDuringTheDragIsDroppedAtOnce) {
    Press("A");
    Move("B");
    Move("E");
    ASSERT_EQ(AttackerNames(), (std::vector<std::string>{"A", "B"}));

    // The capture comes while the finger is down, and B must leave the attackers without waiting
    // for the release.
    Cell("B").CaptureCell(CurrentLevel().MutantFactory().CreateMutant(TeamID::Enemy_1));
    EXPECT_EQ(AttackerNames(), std::vector<std::string>{"A"});
    EXPECT_FALSE(Cell("B").Selected.Value());

    Release("E");
    EXPECT_EQ(SentTo("E"), std::vector<std::string>{"A"});
    // Read from the cell and not from stacks, because the capture put a new unit on B.
    EXPECT_EQ(Cell("B").CurrentUnit().Value()->State(), UnitState::Defend);
}

TEST_F(SelectorTest, OwnerWatchesEndWithTheSelection) {
    Press("A");
    Move("E");
    Release("E");
    // After the release the attackers are only a record of the order given, so losing A no longer
    // removes it, unlike a capture during the drag.
    Cell("A").CaptureCell(CurrentLevel().MutantFactory().CreateMutant(TeamID::Enemy_1));
    EXPECT_EQ(AttackerNames(), std::vector<std::string>{"A"});
}

TEST_F(SelectorTest, OnlyAnOwnCellStartsASelection) {
    for (const char* cell : {"E", "N"}) {
        Press(cell);
        Move("E");
        Release("E");
        EXPECT_FALSE(selector->Data.IsSelection.Value()) << cell;
    }
    PressAt(ScreenAt(0.0f, 3.0f));
    Move("E");
    Release("E");
    EXPECT_TRUE(NothingSent());
    EXPECT_TRUE(turns.IsAttack.empty());
}

TEST_F(SelectorTest, PressOverTheInterfaceStartsNothingAndIsNoTap) {
    const glm::vec2 a = ScreenOf("A");
    // Only points within 5 pixels of A's centre count as interface, so the later press on B gets
    // through.
    InputObserver::SetUiHitTest([a](glm::vec2 p) { return glm::distance(p, a) < 5.0f; });
    Press("A");
    EXPECT_FALSE(selector->Data.IsSelection.Value());
    Move("E");
    Release("A");
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(NothingSent());

    Press("B");  // off the interface
    Move("E");
    Release("E");
    EXPECT_EQ(SentTo("E"), std::vector<std::string>{"B"});
}

TEST_F(SelectorTest, FinishingControlCarriesOutTheHeldOrderAndStopsListening) {
    Press("A");
    Move("E");
    // The order goes out without a release. Unlike after a release, the attackers are then
    // emptied.
    selector->FinishControll();
    EXPECT_FALSE(selector->Data.IsSelection.Value());
    EXPECT_EQ(SentTo("E"), std::vector<std::string>{"A"});
    EXPECT_TRUE(AttackerNames().empty());
    EXPECT_EQ(Highlights(), std::vector<std::string>(ALL_CELLS.size(), ""));

    // The finger is still down here; its release and a whole new drag must both go unheard.
    Release("E");
    Press("B");
    Move("E");
    EXPECT_FALSE(selector->Data.IsSelection.Value());
    EXPECT_FALSE(selector->IsControlling());
}

TEST_F(SelectorTest, FinishingControlWithoutATargetGivesNoOrder) {
    Press("A");
    selector->FinishControll();
    EXPECT_TRUE(NothingSent());
    EXPECT_TRUE(turns.IsAttack.empty());
}

TEST_F(SelectorTest, StartingControlAgainCancelsTheLeftoverAndListensOnce) {
    Press("B");
    Move("E");
    selector->StartControll();  // the held order is carried out, as on any cancel
    EXPECT_EQ(SentTo("E"), std::vector<std::string>{"B"});
    Release("E");

    RunFor(2.0);
    selector->StartControll();  // the turn clock starts again here
    RunFor(1.0);
    Press("A");
    Release("A");
    // A second live subscription to the input would report this tap twice.
    EXPECT_EQ(taps.size(), 1u);
    Press("A");
    Move("E");
    Release("E");
    // B is still on its way from the first order, so it is listed beside A.
    EXPECT_EQ(SentTo("E"), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(turns.Durations.size(), 2u);
    // The second turn counts from the last StartControll: 1 s of waiting plus five frames for
    // press, release, press, move and release. The 2 s before that restart are not in it.
    EXPECT_NEAR(turns.Durations[1], 1.0f + 5.0f / 60.0f, 1e-3f);
}

class Magnet : public SelectorTest, public ::testing::WithParamInterface<bool> {
protected:
    // Set before SetUp builds the level, as the hit areas read it when they are made.
    ScopedValue<bool> _magnet{DVR::LOCATION_MAGNET, GetParam()};
};

TEST_P(Magnet, TheLargerAreasAnswerOnlyWithTheSwitchOn) {
    // 1.3 from the centres: outside the own areas (1), inside the larger ones (1.6).
    PressAt(ScreenAt(-3.0f, 1.3f));
    EXPECT_EQ(selector->Data.IsSelection.Value(), GetParam());
    // With the switch off the press has already missed A, so reaching E changes nothing.
    MoveAt(ScreenAt(0.0f, 4.7f));
    ReleaseAt(ScreenAt(0.0f, 4.7f));
    if (GetParam()) {
        EXPECT_EQ(SentTo("E"), std::vector<std::string>{"A"});
    } else {
        EXPECT_TRUE(NothingSent());
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, Magnet, ::testing::Bool());

TEST_F(SelectorTest, SelectionOfADiscardedLevelReadsAsNone) {
    Press("A");
    Move("E");
    Release("E");
    ASSERT_EQ(TargetName(), "E");

    Rebuild();
    Frame();  // the old level's objects go
    // Handles to destroyed cells read as null. The attacker list keeps its entry, shown as
    // "<gone>", while the walk over the paths is empty.
    EXPECT_EQ(selector->Data.Target.Value().Get(), nullptr);
    EXPECT_EQ(AttackerNames(), std::vector<std::string>{"<gone>"});
    EXPECT_TRUE(selector->Data.GetCellPathes().begin() == std::default_sentinel);

    // The new level plays as before.
    for (const std::string& name : ALL_CELLS) stacks[name] = &UnitOn(name);
    // The stack pointers had to be taken anew first, since the old ones point to units of the
    // discarded level.
    Press("C");
    Move("E");
    Release("E");
    EXPECT_EQ(SentTo("E"), std::vector<std::string>{"C"});
}

TEST_F(SelectorTest, PathRaycasterIsTheOneTheOrdersUse) {
    // The wall that keeps A at home in BlockedAttackerStays must show here too.
    EXPECT_FALSE(selector->PathRaycaster().IsPathFree(Cell("A"), Cell("N")));
    EXPECT_TRUE(selector->PathRaycaster().IsPathFree(Cell("B"), Cell("N")));
}

}  // namespace
}  // namespace cf
