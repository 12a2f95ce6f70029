/*
 * Drives a SelectionData by hand on a built level, with no input or selector involved. The fixture
 * installs a validator that blocks A and logs its calls, and SelectAllToE draws an order from A, B
 * and C to E. The tests then check when paths are validated, what listeners see as a selection
 * ends, and what remains of it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/Operators.h"
#include "game/control/SelectionData.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/MapCellReads.h"

namespace cf {
namespace {

// The selection driven by hand, as the tutorial drives its own.
struct SelectionDataTest : testing::BattleTest {
    SelectionData data;
    std::vector<std::string> pathTests;  // "from>to" for every call of the validator

    void SetUp() override {
        BuildFixture("control_selection_level.json");
        // The log shows when a path is tested as well as how often, which the returned flags alone
        // would not reveal.
        data.SetValidatePathFunc([this](const MapCell* from, const MapCell* to) {
            pathTests.push_back(MapCellReads::Name(*from) + ">" + MapCellReads::Name(*to));
            return MapCellReads::Name(*from) != "A";
        });
    }

    // A, B and C attack E.
    void SelectAllToE() {
        data.StartSelection(&Cell("A"), {1, 2, 0});
        data.UpdateTargetCell(&Cell("B"), {3, 4, 0});
        data.UpdateTargetCell(&Cell("C"), {5, 6, 0});
        data.UpdateTargetCell(&Cell("E"), {7, 8, 0});
    }

    std::vector<std::string> Walk() {
        std::vector<std::string> walked;
        // A blocked attacker still appears in the walk, only marked, so whoever gives the order
        // has to look at IsValid.
        for (const MapCellPathData& path : data.GetCellPathes())
            walked.push_back(MapCellReads::Name(*path.Cell) + (path.IsValid ? "" : " blocked"));
        return walked;
    }
};

TEST_F(SelectionDataTest, PathesAreTestedAsTheWalkReachesThemAndAnewOnEveryWalk) {
    SelectAllToE();
    const CellPathes pathes = data.GetCellPathes();
    EXPECT_TRUE(pathTests.empty());

    auto it = pathes.begin();
    EXPECT_EQ((*it).Cell, &Cell("A"));
    EXPECT_EQ(pathTests, std::vector<std::string>{"A>E"});

    EXPECT_EQ(Walk(), (std::vector<std::string>{"A blocked", "B", "C"}));
    EXPECT_EQ(Walk(), (std::vector<std::string>{"A blocked", "B", "C"}));
    // One test for the single element read through the iterator, then three for each of the two
    // full walks: 1 + 3 + 3 = 7. Nothing is cached between walks.
    EXPECT_EQ(pathTests.size(), 7u);
}

TEST_F(SelectionDataTest, WithoutAValidatorEveryPathIsFree) {
    SelectionData plain;
    plain.StartSelection(&Cell("A"), {});
    plain.UpdateTargetCell(&Cell("E"), {});
    std::vector<bool> valid;
    for (const MapCellPathData& path : plain.GetCellPathes()) valid.push_back(path.IsValid);
    EXPECT_EQ(valid, std::vector<bool>{true});
}

TEST_F(SelectionDataTest, ReleaseIsAnnouncedWithTheOrderStillSet) {
    SelectAllToE();
    std::vector<std::string> seen;
    // Skip drops the value delivered on subscribing, so only the change to false is recorded. A
    // listener that launches the order needs target, attackers and power at that moment.
    auto watch = Where(Skip(data.IsSelection, 1), [](bool on) { return !on; }).Subscribe([&](bool) {
        const MapCell* target = data.Target.Value();
        seen.push_back(target ? MapCellReads::Name(*target) : "none");
        seen.push_back(std::to_string(data.Attackers.Count()));
        seen.push_back(std::to_string(data.AttackerPower));
    });

    data.FinishSelection(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"E", "3", "20"}));
    EXPECT_EQ(data.ScreenPos.Value(), glm::vec3(7, 8, 0));
}

TEST_F(SelectionDataTest, UnselectAnnouncesTheOrderThenClearsTheAttackers) {
    SelectAllToE();
    std::size_t attackersWhenDropped = 0;
    // The count is taken inside the notification, which shows that the attackers are cleared after
    // it and not before.
    auto watch = Skip(data.IsSelection, 1).Subscribe([&](bool) { attackersWhenDropped = data.Attackers.Count(); });

    data.Unselect();
    EXPECT_EQ(attackersWhenDropped, 3u);
    EXPECT_EQ(data.Attackers.Count(), 0u);
    EXPECT_EQ(data.Target.Value(), &Cell("E"));

    // By now the real count is 0, so a stray notification would overwrite the 99 and be noticed.
    attackersWhenDropped = 99;
    data.Unselect();  // nothing runs: no notification, nothing cleared
    EXPECT_EQ(attackersWhenDropped, 99u);
}

TEST_F(SelectionDataTest, NewSelectionStartsFromScratch) {
    SelectAllToE();
    data.FinishSelection(nullptr);
    std::vector<std::string> targets;
    auto watch = Skip(data.Target, 1).Subscribe(
        [&](const MapCellHandle& t) { targets.push_back(t ? MapCellReads::Name(*t.Get()) : ""); });

    // The finished selection still holds E as its target, so starting anew must first announce an
    // empty one, and C must replace the three old attackers.
    data.StartSelection(&Cell("C"), {9, 9, 0});
    EXPECT_TRUE(data.IsSelection.Value());
    EXPECT_EQ(targets, std::vector<std::string>{""});
    ASSERT_EQ(data.Attackers.Count(), 1u);
    EXPECT_EQ(data.Attackers[0], &Cell("C"));
}

TEST_F(SelectionDataTest, CellThatIsNotThePlayersLeavesTheAttackersAtOnce) {
    // StartSelection does not refuse the cell: the selection runs, but with no attackers, because
    // E belongs to another team.
    data.StartSelection(&Cell("E"), {});
    EXPECT_EQ(data.Attackers.Count(), 0u);
    EXPECT_TRUE(data.IsSelection.Value());
}

}  // namespace
}  // namespace cf
