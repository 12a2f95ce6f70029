/*
 * Checks which part of a shape is left visible by a fill setting, using geometry alone and no
 * renderer. An outline goes into FillRegion, which returns a region and a hub point, and the
 * helpers test sample points against the triangles those two form. Each table case lists points
 * that must be shown and points that must be hidden.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiGeometry.h"

namespace cf {
namespace {

// Positive when b lies counter-clockwise from a, negative when clockwise, zero when they are
// parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The point is inside when it lies on the same side of all three edges, whichever way the triangle
// winds. With corners (0,0), (10,0), (0,10) and the point (2,2) the values are 20, 60 and 20. A
// zero has no sign, so a point on an edge counts as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d1 = Cross(b - a, p - a);
    const float d2 = Cross(c - b, p - b);
    const float d3 = Cross(a - c, p - c);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// The region is a fan from the hub, which is how it is drawn.
bool Covers(const std::vector<glm::vec2>& region, glm::vec2 hub, glm::vec2 p) {
    // The modulo joins the last point back to the first, which closes the fan.
    for (std::size_t i = 0; i < region.size(); ++i) {
        if (InTriangle(p, hub, region[i], region[(i + 1) % region.size()])) return true;
    }
    return false;
}

// Given as its lowest corner and its size, so it runs from -50 to 50 on both axes with its centre
// at the origin.
const UiBox SQUARE{{-50, -50}, {100, 100}};

// Points in the four quadrants of the square, counter-clockwise from the top-right.
const glm::vec2 TOP_RIGHT{20, 30}, TOP_LEFT{-30, 20}, BOTTOM_LEFT{-20, -30}, BOTTOM_RIGHT{30, -20};

struct FillCase {
    std::string Name;
    FillSettings Fill;
    std::vector<glm::vec2> Shown;
    std::vector<glm::vec2> Hidden;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.Name; }

class FillRegionTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRegionTest, ShowsThePartTheFillSays) {
    const FillCase& c = GetParam();
    std::vector<glm::vec2> outline;
    UiOutline::Rectangle(SQUARE, outline);
    std::vector<glm::vec2> region;
    glm::vec2 hub;
    // A false result would leave no region to test, so the case stops here.
    ASSERT_TRUE(FillRegion(outline, SQUARE, c.Fill, region, hub));
    for (glm::vec2 p : c.Shown) EXPECT_TRUE(Covers(region, hub, p)) << c.Name << ": shows " << p.x << "," << p.y;
    for (glm::vec2 p : c.Hidden) EXPECT_FALSE(Covers(region, hub, p)) << c.Name << ": hides " << p.x << "," << p.y;
}

FillSettings Radial(FillOrigin origin, bool clockwise, float amount) {
    return {FillMethod::Radial360, origin, clockwise, amount};
}

// Points near an edge of the fill pin its position. An eighth of a turn ends on the diagonal, so
// (40,45) shows and (40,30) does not. At 0.99 the last 3.6 degrees before the top stay hidden,
// which takes in (-1,49) but not (-10,45). A horizontal 0.3 from the left covers x from -50 to
// -20, and a vertical 0.25 from the top covers y from 25 to 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillRegionTest,
    ::testing::Values(
        FillCase{"quarter from the top clockwise", Radial(FillOrigin::Top, true, 0.25f), {TOP_RIGHT, {1, 49}, {49, 1}},
                 {TOP_LEFT, BOTTOM_LEFT, BOTTOM_RIGHT, {-1, 49}}},
        FillCase{"quarter from the top counter-clockwise", Radial(FillOrigin::Top, false, 0.25f), {TOP_LEFT},
                 {TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}},
        FillCase{"half from the bottom clockwise", Radial(FillOrigin::Bottom, true, 0.5f), {TOP_LEFT, BOTTOM_LEFT},
                 {TOP_RIGHT, BOTTOM_RIGHT}},
        FillCase{"three quarters from the right clockwise", Radial(FillOrigin::Right, true, 0.75f),
                 {BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT, {49, -1}}, {TOP_RIGHT, {49, 1}}},
        FillCase{"three quarters from the left counter-clockwise", Radial(FillOrigin::Left, false, 0.75f),
                 {BOTTOM_LEFT, BOTTOM_RIGHT, TOP_RIGHT}, {TOP_LEFT}},
        FillCase{"an eighth from the top clockwise, up to the corner", Radial(FillOrigin::Top, true, 0.125f),
                 {{10, 40}, {40, 45}}, {{40, 30}, {-10, 40}}},
        FillCase{"almost all from the top clockwise", Radial(FillOrigin::Top, true, 0.99f),
                 {TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT, {-10, 45}}, {{-1, 49}}},
        FillCase{"whole", Radial(FillOrigin::Top, true, 1.0f), {TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT}, {}},
        FillCase{"horizontal from the left", {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f}, {{-30, 0}, {-21, 40}},
                 {{-10, 0}}},
        FillCase{"horizontal from the right", {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f}, {{30, -40}},
                 {{10, 0}, {-30, 0}}},
        FillCase{"vertical from the bottom", {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f}, {{0, -10}},
                 {{0, 10}}},
        FillCase{"vertical from the top", {FillMethod::Vertical, FillOrigin::Top, true, 0.25f}, {{40, 30}},
                 {{40, 20}, {0, -40}}}),
    test::CaseName());

TEST(FillRegion, EmptyFillShowsNothingAndRadialFillsTurnAroundTheCentreOfAnEllipse) {
    std::vector<glm::vec2> outline;
    UiOutline::Ellipse({0, 0}, {50, 25}, 64, outline);
    std::vector<glm::vec2> region;
    glm::vec2 hub;
    // An amount of zero is reported through the return value, so callers must check it before
    // using the region and hub.
    EXPECT_FALSE(FillRegion(outline, SQUARE, Radial(FillOrigin::Top, true, 0.0f), region, hub));

    ASSERT_TRUE(FillRegion(outline, SQUARE, Radial(FillOrigin::Top, true, 0.5f), region, hub));
    EXPECT_TRUE(Covers(region, hub, {45, 0}));
    EXPECT_TRUE(Covers(region, hub, {1, 24}));
    EXPECT_FALSE(Covers(region, hub, {-45, 0}));
    // The ellipse has half axes 50 and 25, and this point gives 0.36 + 0.92, which is more than 1.
    // The point (1,24) gives about 0.92 and is just inside.
    EXPECT_FALSE(Covers(region, hub, {30, 24})) << "outside the ellipse though inside the square";
}

}  // namespace
}  // namespace cf
