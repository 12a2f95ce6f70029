/*
 * Checks the forecast of what an order will leave on its target. The table feeds
 * OutcomePreview::Predict with made-up defences and marches, while the live tests read a forecast
 * from a SelectionData on a small arena. One of them then sends the same stacks and compares the
 * forecast with the real result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/control/OutcomePreview.h"
#include "game/control/SelectionData.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/MapCell.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

struct PredictCase {
    std::string Name;
    PreviewDefence Defence;
    std::vector<PreviewMarch> Marches;
    PreviewOutcome Expected;
    std::string Text;
};

// Growth: 1 troop every 2 s up to 20, unless a case says otherwise.
PreviewDefence Enemy(std::int32_t power, float period = 0.0f, std::int32_t max = 20) {
    // A period of 0 means no growth. In "stacks add up" the defence of 9 falls to 5 at 1 s and is
    // still 5 at 3 s, so the stack of 6 takes the cell with 1 left.
    return {false, power, 1, max, period};
}

TEST(OutcomePreviewTest, PredictsTheStacksAgainstTheTargetAsItWillHaveGrown) {
    // Arrival order matters. In "growth between arrivals" 5 grows to 6 by 2 s, loses 4, grows from
    // 2 to 4 by 6 s and loses 4 again, which is 0. In "a taken cell merges" 7 against 5 leaves 2,
    // and the later 3 make it 5, with no growth after the capture. The negative texts are split in
    // two literals because the hex escape would otherwise take in the digit.
    const std::vector<PredictCase> cases{
        {"capture", Enemy(5), {{8, 1.0f}}, {true, 3}, "+3"},
        {"short", Enemy(9), {{4, 1.0f}}, {false, 5}, "\xE2\x88\x92" "5"},
        {"tie keeps the defender with nothing", Enemy(6), {{6, 1.0f}}, {false, 0}, "0"},
        {"stacks add up", Enemy(9), {{4, 1.0f}, {6, 3.0f}}, {true, 1}, "+1"},
        {"friendly target shows the merged sum", {true, 7, 1, 20, 0.0f}, {{4, 1.0f}, {2, 1.0f}}, {true, 13}, "+13"},
        {"growth over the march: whole periods only", Enemy(5, 2.0f), {{8, 5.9f}}, {true, 1}, "+1"},
        {"growth turns a capture into a tie", Enemy(5, 2.0f), {{7, 4.0f}}, {false, 0}, "0"},
        {"growth stops at the cap", Enemy(18, 1.0f), {{25, 10.0f}}, {true, 5}, "+5"},
        {"a cell above its cap does not grow", Enemy(30, 1.0f), {{25, 10.0f}}, {false, 5}, "\xE2\x88\x92" "5"},
        {"growth between arrivals, nearest first", Enemy(5, 2.0f), {{4, 6.0f}, {4, 2.0f}}, {false, 0}, "0"},
        {"a taken cell merges the later stacks", Enemy(5, 2.0f), {{7, 1.0f}, {3, 9.0f}}, {true, 5}, "+5"},
        {"a friendly target grows between merges", {true, 7, 1, 20, 2.0f}, {{4, 4.5f}}, {true, 13}, "+13"},
    };
    for (const PredictCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<PreviewMarch> marches = c.Marches;
        const PreviewOutcome outcome = OutcomePreview::Predict(c.Defence, marches);
        EXPECT_EQ(outcome, c.Expected);
        EXPECT_EQ(OutcomePreview::Text(outcome), c.Text);
    }
}

// The preview read from a live selection, against what the order then really does.
struct OutcomePreviewLiveTest : testing::BattleTest {
    SelectionData data;

    void Drag(const std::vector<std::string>& cells) {
        data.StartSelection(&Cell(cells.front()), {});
        for (std::size_t i = 1; i < cells.size(); ++i) data.UpdateTargetCell(&Cell(cells[i]), {});
    }
};

TEST_F(OutcomePreviewLiveTest, MatchesWhatTheReleasedOrderLeavesOnTheTarget) {
    // E grows a troop every 2 s; A's stack needs 5 s to reach it at 1 unit per second.
    Build(testing::Arena(1.0f,
                         {{"A", "Player", 10, 0.0f, 0.0f},
                          {"Z", "Player", 0, 3.0f, 0.0f},
                          {"E", "Enemy_1", 5, 0.0f, 6.25f}},
                         {2.0f, 1, 100}));
    Drag({"Z", "A", "E"});
    // Read before the order goes out, while the stacks still stand on their cells. In 5 s E grows
    // by two whole periods from 5 to 7, and 10 - 7 leaves 3.
    const auto preview = OutcomePreview::Of(data, Dispatcher().MoveSpeed());
    ASSERT_TRUE(preview);
    EXPECT_EQ(OutcomePreview::Text(*preview), "+3") << "Z's empty stack stays home and counts for nothing";

    // Z's path is valid too, so the power check is what keeps its empty stack at home.
    for (const MapCellPathData& path : data.GetCellPathes())
        if (path.IsValid && path.Cell->CurrentUnit().Value()->Power.Value() > 0) path.Cell->Attack(Cell("E"));
    RunFor(7.0);
    EXPECT_EQ(Cell("E").Owner().Value(), TeamID::Player);
    EXPECT_EQ(UnitOn("E").Power.Value(), 3);
}

TEST_F(OutcomePreviewLiveTest, ShowsNothingWithoutATargetOrAStackThatWouldGo) {
    Build(testing::Arena(1.0f, {{"A", "Player", 0, 0.0f, 0.0f}, {"E", "Enemy_1", 5, 0.0f, 6.0f}}));
    data.StartSelection(&Cell("A"), {});
    EXPECT_FALSE(OutcomePreview::Of(data, 1.0f)) << "no target yet";
    data.UpdateTargetCell(&Cell("E"), {});
    EXPECT_FALSE(OutcomePreview::Of(data, 1.0f)) << "a stack of 0 stays home";
    // Nothing is selected anew here: the preview is worked out from the current power and
    // validator on each call.
    UnitOn("A").Power.SetValue(8);
    EXPECT_TRUE(OutcomePreview::Of(data, 1.0f));
    data.SetValidatePathFunc([](const MapCell*, const MapCell*) { return false; });
    EXPECT_FALSE(OutcomePreview::Of(data, 1.0f)) << "a blocked path sends nothing";
}

}  // namespace
}  // namespace cf
