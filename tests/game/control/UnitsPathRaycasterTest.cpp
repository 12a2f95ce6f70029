/*
 * Checks whether a straight path over the ground is blocked by a level's obstacles. The table rows
 * test the bare geometry of SegmentHitsObstacle against thin, thick and turned shapes, each in
 * both directions. The last test builds a level and asks UnitsPathRaycaster the same question, by
 * cell and by world position, then clears the level to see the answer follow it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/control/ObstacleGeometry.h"
#include "game/control/UnitsPathRaycaster.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelTemplate.h"

namespace cf {
namespace {

ObstacleTemplate Wall(glm::vec2 from, glm::vec2 to, float thickness) {
    return {.Kind = ObstacleTemplate::Shape::Segment, .From = from, .To = to, .Thickness = thickness};
}

ObstacleTemplate Box(glm::vec2 center, glm::vec2 size, float rotation) {
    return {.Kind = ObstacleTemplate::Shape::Box, .Center = center, .Size = size, .Rotation = rotation};
}

struct PathCase {
    const char* Name;
    glm::vec2 From, To;
    ObstacleTemplate Obstacle;
    bool Blocked;
};

class PathAgainstObstacle : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathAgainstObstacle, IsBlockedExactlyWhenTheSegmentTouchesIt) {
    const PathCase& c = GetParam();
    EXPECT_EQ(SegmentHitsObstacle(c.From, c.To, c.Obstacle), c.Blocked);
    EXPECT_EQ(SegmentHitsObstacle(c.To, c.From, c.Obstacle), c.Blocked);  // either direction
}

// With no thickness the wall is hit only where the path meets the segment itself. Its end point
// belongs to it, so a path along z = 1 is blocked.
const ObstacleTemplate LINE = Wall({0, -1}, {0, 1}, 0.0f);
// Thickness is the full width, so the wall covers x from -0.5 to 0.5: a path stopping at -0.6 is
// free and one reaching -0.4 is blocked. The ends are not widened, so z = 1.2 passes.
const ObstacleTemplate THICK = Wall({0, -1}, {0, 1}, 1.0f);
// Half the thickness is 0.2. The point (0.3, -0.3) lies 0.42 from the middle line and is outside,
// while (0.1, -0.1) lies 0.14 from it and is inside.
const ObstacleTemplate DIAGONAL = Wall({-1, -1}, {1, 1}, 0.4f);
const ObstacleTemplate FLAT = Box({0, 0}, {2, 1}, 0.0f);
// A quarter turn swaps the half sizes to 0.5 in x and 1 in z, so the path at z = 0.8 is blocked
// and the one at x = 0.8 is free.
const ObstacleTemplate UPRIGHT = Box({0, 0}, {2, 1}, 90.0f);
// Turned by 45 degrees, the corners lie on the axes at 1.41, so z = 1.2 crosses a tip. The point
// (0.9, 0.9) would be inside the unturned square but is outside here.
const ObstacleTemplate DIAMOND = Box({0, 0}, {2, 2}, 45.0f);
// The box's long side points along (0.87, -0.5). The point (1.5, -0.87) is 1.73 along it, within
// the half length of 2, and almost on its middle line. For TURNED_BACK the same point is 1.5 off
// the middle line, beyond the half width of 0.5.
const ObstacleTemplate TURNED = Box({0, 0}, {4, 1}, 30.0f);
const ObstacleTemplate TURNED_BACK = Box({0, 0}, {4, 1}, -30.0f);

INSTANTIATE_TEST_SUITE_P(
    Cases, PathAgainstObstacle,
    ::testing::Values(
        PathCase{"LineCrossed", {-2, 0}, {2, 0}, LINE, true},
        PathCase{"LinePassedBeyondItsEnd", {-2, 2}, {2, 2}, LINE, false},
        PathCase{"LineEndTouched", {-2, 1}, {2, 1}, LINE, true},
        PathCase{"LineNotReached", {-2, 0}, {-1, 0}, LINE, false},
        PathCase{"AlongTheLine", {0, -3}, {0, 3}, LINE, true},
        PathCase{"StopsBeforeTheThickness", {-2, 0}, {-0.6f, 0}, THICK, false},
        PathCase{"EntersTheThickness", {-2, 0}, {-0.4f, 0}, THICK, true},
        PathCase{"ParallelInsideTheThickness", {-0.4f, -3}, {-0.4f, 3}, THICK, true},
        PathCase{"ParallelOutsideTheThickness", {-0.6f, -3}, {-0.6f, 3}, THICK, false},
        PathCase{"WallEndsAreFlat", {-2, 1.2f}, {2, 1.2f}, THICK, false},
        PathCase{"DiagonalCrossed", {-2, 2}, {2, -2}, DIAGONAL, true},
        PathCase{"DiagonalNearButOutside", {0.3f, -0.3f}, {1, -1}, DIAGONAL, false},
        PathCase{"DiagonalGrazed", {0.1f, -0.1f}, {1, -1}, DIAGONAL, true},
        PathCase{"BoxCrossed", {-3, 0}, {3, 0}, FLAT, true},
        PathCase{"BoxPassed", {-3, 0.6f}, {3, 0.6f}, FLAT, false},
        PathCase{"InsideTheBox", {0.5f, 0.2f}, {0.6f, 0.3f}, FLAT, true},
        PathCase{"TurnedBoxReachesFurther", {-3, 0.8f}, {3, 0.8f}, UPRIGHT, true},
        PathCase{"TurnedBoxIsNarrower", {0.8f, -3}, {0.8f, 3}, UPRIGHT, false},
        PathCase{"DiamondTipCrossed", {-3, 1.2f}, {3, 1.2f}, DIAMOND, true},
        PathCase{"DiamondSideCrossed", {1.1f, -3}, {1.1f, 3}, DIAMOND, true},
        PathCase{"SquareCornerIsNotTheDiamond", {0.9f, 0.9f}, {0.95f, 0.95f}, DIAMOND, false},
        // A positive rotation turns the box's x side towards -z, as it turns a scene object.
        PathCase{"PositiveRotation", {1.5f, -0.87f}, {1.6f, -0.92f}, TURNED, true},
        PathCase{"NegativeRotation", {1.5f, -0.87f}, {1.6f, -0.92f}, TURNED_BACK, false}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.Name); });

struct PathRaycasterTest : testing::BattleTest {};

TEST_F(PathRaycasterTest, TestsTheCurrentLevelsObstaclesBetweenCellCentres) {
    BuildFixture("control_selection_level.json");
    // One raycaster serves the whole test, including the check after ClearLevel, so it has to look
    // at the builder's present level on each call and not keep walls from its construction.
    const UnitsPathRaycaster raycaster(*builder);
    EXPECT_FALSE(raycaster.IsPathFree(Cell("A"), Cell("N")));  // the wall between them
    EXPECT_FALSE(raycaster.IsPathFree(Cell("N"), Cell("A")));
    EXPECT_TRUE(raycaster.IsPathFree(Cell("A"), Cell("E")));
    // Only the ground position counts.
    EXPECT_FALSE(raycaster.IsPathFree(glm::vec3(-3, 5, 1), glm::vec3(-3, -5, 5)));
    // This follows the same ground line as the blocked path above but stops at z = 2.7, short of
    // the wall.
    EXPECT_TRUE(raycaster.IsPathFree(glm::vec3(-3, 0, 1), glm::vec3(-3, 0, 2.7f)));

    builder->ClearLevel();
    EXPECT_TRUE(raycaster.IsPathFree(glm::vec3(-3, 0, 0), glm::vec3(-3, 0, 6)));  // no level, no walls
}

}  // namespace
}  // namespace cf
