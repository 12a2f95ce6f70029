/*
 * Checks the looping hand demonstration that shows the player how to drag an order. The fixture
 * places the hand on a canvas over the playable level and counts hide notifications; Demonstrate
 * attaches the cells to be shown. Tests then run the clock by the durations TutorialUI publishes
 * and read its own TutorSelectionData and the hand. The later ones let real presses, a second
 * showing or Hide interrupt the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/Unit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/control/LevelTutorSetup.h"
#include "game/control/TutorialUI.h"
#include "game/fixtures/ControlWorld.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf::testing {
namespace {

// The control world with the demonstration element on a canvas over it, as the game has it.
class TutorialTest : public ControlTest {
protected:
    // The scene objects below are default member initializers, so they exist before this body
    // runs. Play must come before the tutorial is added, because that takes the selector by
    // reference.
    TutorialTest() {
        canvasObject.AddComponent<Canvas>().SetScreenSize({720, 1280});
        hand.SetActive(false);
        level = &Play("control_selection_level.json");
        tutor = &tutorObject.AddComponent<TutorialUI>(
            TutorialUIParts{UiRect::On(hand), *selector, camera, tweens, scheduler});
        hides = tutor->OnHide().Subscribe([this](Unit) { ++hideCount; });
    }

    void Demonstrate(const std::vector<std::string>& names) {
        std::vector<MapCell*> cells;
        for (const std::string& name : names) cells.push_back(&Cell(name));
        // The setup hangs on the current level's owner, so a rebuilt level starts without one and
        // needs this call again.
        level->Owner().AddComponent<LevelTutorSetup>(std::move(cells));
    }

    std::vector<std::string> DemoAttackers() const {
        std::vector<std::string> names;
        for (MapCell* cell : tutor->TutorSelectionData.Attackers)
            names.push_back(cell ? MapCellReads::Name(*cell) : "<gone>");
        return names;
    }
    std::string DemoTarget() const {
        const MapCell* target = tutor->TutorSelectionData.Target.Value();
        return target ? MapCellReads::Name(*target) : "";
    }
    bool Demonstrating() const { return tutor->TutorSelectionData.IsSelection.Value(); }
    bool HandShown() const { return hand.ActiveInHierarchy(); }

    // From ShowTutor to the moment the hand has reached the last of `cells` demonstration cells:
    // the one-frame start, the press, one step per further cell.
    static double ToLastCell(std::size_t cells) {
        // The first cell is covered by the press, so three cells take two steps. The two frames at
        // the end are slack, so that the last step has surely finished.
        return STEP + TutorialUI::PRESS_DURATION + TutorialUI::STEP_DURATION * static_cast<double>(cells - 1) + 2 * STEP;
    }

    SceneObject& canvasObject = scene.CreateObject("Canvas");
    SceneObject& tutorObject = scene.CreateObject("Tutor", &canvasObject);
    SceneObject& hand = scene.CreateObject("Pointer", &tutorObject);
    Level* level = nullptr;
    TutorialUI* tutor = nullptr;
    int hideCount = 0;
    Disposable hides;
};

TEST_F(TutorialTest, ALevelWithFewerThanTwoDemonstrationCellsShowsNothing) {
    for (const std::vector<std::string>& cells : {std::vector<std::string>{}, std::vector<std::string>{"A"}}) {
        // A fresh level for each round, so the first has no setup at all and the second has one
        // with a single cell.
        level = &Rebuild();
        if (!cells.empty()) Demonstrate(cells);
        EXPECT_FALSE(tutor->Valid(*level));
        tutor->ShowTutor(*level);
        RunFor(1.0);
        EXPECT_FALSE(HandShown());
        EXPECT_FALSE(Demonstrating());
        EXPECT_FALSE(tutor->IsShown());
    }
}

TEST_F(TutorialTest, TheHandStartsOneFrameLaterOnTheFirstCellAtDoubleSize) {
    Demonstrate({"A", "E"});
    tutor->ShowTutor(*level);
    EXPECT_FALSE(HandShown());
    Frame();
    EXPECT_TRUE(HandShown());
    EXPECT_NEAR(glm::distance(tutor->PointerPosition(), ScreenOf("A")), 0.0f, 1.0f);
    // Looser than 2, because the hand may already have begun to shrink in its first frame. It
    // reaches 1 when the press is done.
    EXPECT_GT(hand.LocalScale().x, 1.5f);
    RunFor(TutorialUI::PRESS_DURATION + 2 * STEP);
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 1.0f);
    EXPECT_TRUE(Demonstrating());
    EXPECT_EQ(DemoAttackers(), (std::vector<std::string>{"A"}));
}

TEST_F(TutorialTest, ThreeCellsEndWithTwoAttackersNoTargetAndTheHandOverTheLast) {
    Demonstrate({"A", "B", "E"});
    tutor->ShowTutor(*level);
    RunFor(ToLastCell(3));
    EXPECT_TRUE(Demonstrating());
    EXPECT_EQ(DemoAttackers(), (std::vector<std::string>{"A", "B"}));
    // The hand reaches E, but E is never made the target, so only the finger position tells where
    // the drag has got to.
    EXPECT_EQ(DemoTarget(), "");
    const glm::vec3 finger = tutor->TutorSelectionData.ScreenPos.Value();
    EXPECT_NEAR(glm::distance(glm::vec2(finger), ScreenOf("E")), 0.0f, 1.0f);
    EXPECT_NEAR(glm::distance(tutor->PointerPosition(), ScreenOf("E")), 0.0f, 1.0f);

    // Held for a second, let go, and played again from the first cell.
    RunFor(TutorialUI::RELEASE_PAUSE);
    EXPECT_FALSE(Demonstrating());
    RunFor(TutorialUI::PRESS_DURATION + 2 * STEP);
    EXPECT_TRUE(Demonstrating());
    EXPECT_EQ(DemoAttackers(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(HandShown());
}

TEST_F(TutorialTest, TheDemonstrationNeverSendsStacks) {
    Demonstrate({"A", "B", "E"});
    const int powerA = UnitOn("A").Power.Value();
    const std::size_t stacks = level->UnitsContainer().Count();
    tutor->ShowTutor(*level);
    // Long enough for about three rounds, so both the release and the replay are covered. The
    // launcher watches the selector's Data, not the demonstration's own selection.
    RunFor(3 * (ToLastCell(3) + TutorialUI::RELEASE_PAUSE));
    EXPECT_TRUE(turns.IsAttack.empty());
    EXPECT_EQ(UnitOn("A").Power.Value(), powerA);
    EXPECT_EQ(level->UnitsContainer().Count(), stacks);
}

TEST_F(TutorialTest, APlayersPressHidesItAtOnce) {
    Demonstrate({"A", "E"});
    tutor->ShowTutor(*level);
    RunFor(ToLastCell(2));
    ASSERT_TRUE(Demonstrating());
    // A real press through the input, and on a cell outside the demonstration: which cell is
    // pressed does not matter.
    Press("B");
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Demonstrating());
    EXPECT_FALSE(tutor->IsShown());
    EXPECT_EQ(hideCount, 1);
    // The loop is gone: the hand does not come back.
    RunFor(3.0);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(hideCount, 1);
    // The press has already hidden it, so the end of the same gesture must not announce a second
    // hide.
    Release("B");
    EXPECT_EQ(hideCount, 1);
}

TEST_F(TutorialTest, ASelectionUnderWayHidesItAtOnceOrOneFrameLaterForTheSecondShowing) {
    Demonstrate({"A", "E"});
    Press("B");
    // The selection on B is already running, so ShowTutor hides again before it returns.
    tutor->ShowTutor(*level);
    EXPECT_EQ(hideCount, 1);

    // This variant looks at the selection only in the next frame, so the count stays at 1 until
    // Frame has run.
    tutor->ShowTutor2(*level);
    EXPECT_EQ(hideCount, 1);
    EXPECT_TRUE(tutor->IsShown());
    Frame();
    EXPECT_EQ(hideCount, 2);
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, TheReleaseOfASelectionThatWasHeldHidesIt) {
    Demonstrate({"A", "E"});
    Press("B");
    tutor->ShowTutor2(*level);
    // Release runs exactly one frame, the same one that ShowTutor2 was waiting for.
    Release("B");
    // Armed in the frame of the release, after it: the release went unseen, the selection is over.
    EXPECT_TRUE(tutor->IsShown());
    Press("C");
    EXPECT_FALSE(tutor->IsShown());
    EXPECT_EQ(hideCount, 1);
}

TEST_F(TutorialTest, ShowingAgainRestartsTheDemonstrationAndHideStopsIt) {
    Demonstrate({"A", "B", "E"});
    tutor->ShowTutor(*level);
    RunFor(ToLastCell(3));
    // Called in the middle of a round with A and B already selected. Had the old round gone on, B
    // would still be among the attackers below.
    tutor->ShowTutor(*level);
    // The running order was dropped and the new one starts from the first cell.
    RunFor(STEP + TutorialUI::PRESS_DURATION + 2 * STEP);
    EXPECT_EQ(DemoAttackers(), (std::vector<std::string>{"A"}));
    tutor->Hide();
    EXPECT_FALSE(Demonstrating());
    EXPECT_FALSE(HandShown());
    // Long enough for a leftover timer of the loop to bring the hand back, if Hide had missed one.
    RunFor(2.0);
    EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace cf::testing
