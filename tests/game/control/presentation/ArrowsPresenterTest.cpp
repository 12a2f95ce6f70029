/*
 * Checks the arrows drawn from attacking cells towards a target. The first tests take a single
 * CellArrow and look at its fade, shaft and material changes. The others need a level and a
 * camera: the snapping test sends pointer input through the selector and the view, while the rest
 * change a SelectionData by hand and call Refresh on their own presenter. A presenter has to
 * listen to the data before the selection starts, and arrow positions are read after a refresh.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/control/SelectionData.h"
#include "game/control/presentation/ArrowsPresenter.h"
#include "game/fixtures/views_world.h"
#include "game/flow/DVR.h"
#include "game/map/MapCellReads.h"

namespace cf {
namespace {

struct FadeCase {
    float Length;
    float Alpha;
};

class ArrowFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(ArrowFade, ShortArrowsFadeOut) {
    // The alpha grows evenly with the length up to the second argument and then stays at the
    // third. Length 1 of 2 gives half of 0.8, which is 0.4, and length 6 still gives 0.8.
    CellArrow arrow(0.4f, 2.0f, 0.8f);
    arrow.PointFromTo({0.0f, 0.0f, 0.0f}, {GetParam().Length, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(arrow.Alpha(), GetParam().Alpha);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ArrowFade,
                         ::testing::Values(FadeCase{0.0f, 0.0f}, FadeCase{1.0f, 0.4f}, FadeCase{2.0f, 0.8f},
                                           FadeCase{6.0f, 0.8f}));

TEST(CellArrow, TheShaftStopsShortOfTheHeadAndTheMaterialChangesOnlyWithTheValidity) {
    CellArrow arrow(0.5f, 2.0f, 1.0f);
    arrow.PointFromTo({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
    // The shaft ends one head length, the first argument, before the tip: 3 - 0.5 = 2.5.
    EXPECT_EQ(arrow.ShaftEnd(), glm::vec3(0.0f, 0.0f, 2.5f));
    arrow.SetValid(true);
    // An arrow starts out valid, so setting it valid changes nothing. Of the two calls with false
    // below, only the first counts.
    EXPECT_EQ(arrow.MaterialChanges(), 0);
    arrow.SetValid(false);
    arrow.SetValid(false);
    EXPECT_EQ(arrow.MaterialChanges(), 1);
    arrow.Hide();
    EXPECT_FALSE(arrow.IsActive());
}

struct Arrows : ::testing::Test, testing::ViewsWorld {
    // The ground point under a screen position of the camera.
    glm::vec3 GroundUnder(glm::vec2 screen) { return *camera.ScreenPointToRay(screen).HitGround(ArrowsSettings{}.PlaneHeight); }
};

struct SnapCase {
    bool Snapping;
    bool TowardsCentre;  // else towards the finger
};

class ArrowSnapping : public Arrows, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(ArrowSnapping, TheTipGoesToTheTargetsCentreOrFollowsTheFinger) {
    testing::ScopedValue<bool> snapping(DVR::ARROW_SNAPPING, GetParam().Snapping);
    BuildViewsLevel();
    // The finger ends over the target, but off its centre.
    const glm::vec2 start = PointerAt("home");
    const glm::vec3 field = MapCellReads::Position(Cell("field"));
    const glm::vec2 off = glm::vec2(camera.WorldToScreenPoint(field + glm::vec3(0.6f, 0.0f, 0.3f)));
    PressAt(start);
    // The drag goes in quarters of the way, and the last step lands exactly on the end point. The
    // cast keeps the division from being done in whole numbers.
    for (int i = 1; i <= 4; ++i) MoveAt(start + (off - start) * (static_cast<float>(i) / 4.0f));
    ASSERT_EQ(selector->Data.Target.Value(), &Cell("field"));
    Draw();
    const CellArrow& arrow = view.Arrows().Container().Arrows().front();
    ASSERT_TRUE(arrow.IsActive());
    const glm::vec3 aim = GetParam().TowardsCentre ? view.Arrows().Plane().ProjectOn(field) : GroundUnder(off);
    // The tip stops ArrowEndOffset short of the aim, measured back along the arrow's own line.
    const glm::vec3 expected = aim - glm::normalize(aim - arrow.From()) * ArrowsSettings{}.ArrowEndOffset;
    EXPECT_LT(glm::distance(arrow.Head(), expected), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Switch, ArrowSnapping, ::testing::Values(SnapCase{true, true}, SnapCase{false, false}));

TEST_F(Arrows, AnAttackerTooCloseToTheTargetPointShowsNoArrow) {
    BuildViewsLevel(false);
    ArrowsPresenter arrows;
    SelectionData data;
    arrows.ListenFor(data);
    const glm::vec3 home = MapCellReads::Position(Cell("home"));
    data.StartSelection(&Cell("home"), glm::vec3(glm::vec2(camera.WorldToScreenPoint(home + glm::vec3(1.2f, 0, 0))), 0));
    arrows.Refresh(camera);
    EXPECT_FALSE(arrows.Container().Arrows().front().IsActive()) << "1.2 is within the offsets' 1.4";
    // There is no target cell, so the arrow aims at the pointer. At 3.0 the offsets leave about
    // 3.0 - 1.4 = 1.6 to draw.
    data.UpdateTargetCell(nullptr, glm::vec3(glm::vec2(camera.WorldToScreenPoint(home + glm::vec3(3.0f, 0, 0))), 0));
    arrows.Refresh(camera);
    EXPECT_TRUE(arrows.Container().Arrows().front().IsActive());
    // No Refresh follows, so finishing the selection must hide the arrows by itself.
    data.FinishSelection(nullptr);
    EXPECT_FALSE(arrows.Container().Arrows().front().IsActive()) << "a released order hides its arrows";
}

TEST_F(Arrows, SurplusAttackersShareTheLastArrowAndTheLastDrawnWins) {
    BuildViewsLevel(false);
    ArrowsSettings settings;
    settings.ArrowsCapacity = 1;
    ArrowsPresenter arrows(settings);
    SelectionData data;
    arrows.ListenFor(data);
    data.StartSelection(&Cell("home"), glm::vec3(0.0f));
    data.UpdateTargetCell(&Cell("farm"), glm::vec3(0.0f));
    data.UpdateTargetCell(&Cell("camp"), glm::vec3(0.0f));  // farm joins: attackers home, farm
    arrows.Refresh(camera);
    ASSERT_EQ(arrows.Container().ArrowsCount(), 1);
    const CellArrow& arrow = arrows.Container().Arrows().front();
    const glm::vec3 farm = arrows.Plane().ProjectOn(MapCellReads::Position(Cell("farm")));
    // An arrow starts ArrowStartOffset away from its attacker's centre. A start this close to farm
    // shows that farm, the later attacker, took the single arrow over from home.
    EXPECT_LT(glm::distance(arrow.From(), farm), settings.ArrowStartOffset + 0.01f);
}

TEST_F(Arrows, TheMostRecentlyStartedSelectionWins) {
    BuildViewsLevel(false);
    ArrowsPresenter arrows;
    SelectionData tutorial;
    SelectionData player;
    arrows.ListenFor(tutorial);
    arrows.ListenFor(player);
    tutorial.StartSelection(&Cell("farm"), glm::vec3(0.0f));
    tutorial.UpdateTargetCell(&Cell("tower"), glm::vec3(0.0f));
    // The tutorial's selection is still unfinished here, so the player's takes the arrows by
    // starting later and not because the other one ended.
    player.StartSelection(&Cell("home"), glm::vec3(0.0f));
    player.UpdateTargetCell(&Cell("field"), glm::vec3(0.0f));
    arrows.Refresh(camera);
    EXPECT_EQ(arrows.Running(), &player);
    const glm::vec3 home = arrows.Plane().ProjectOn(MapCellReads::Position(Cell("home")));
    EXPECT_LT(glm::distance(arrows.Container().Arrows().front().From(), home), 0.9f);
}

}  // namespace
}  // namespace cf
