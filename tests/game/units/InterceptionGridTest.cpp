#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/units/InterceptionGrid.h"

namespace cf {
namespace {

struct GridPoint {
    glm::vec2 At;
    std::uint32_t Group;
    bool Bounding;
};

std::set<std::uint32_t> Visited(const InterceptionGrid& grid, glm::vec2 at, std::uint32_t group) {
    std::set<std::uint32_t> found;
    grid.ForEachNear(at, group, [&](std::uint32_t index) { EXPECT_TRUE(found.insert(index).second) << index; });
    return found;
}

// Points of a few groups strewn over a small field, some of them (not spanning the grid) far off
// or not finite, and queries all over and beyond: every query must find exactly the points of
// the other groups within reach.
TEST(InterceptionGridTest, FindsExactlyThePointsOfOtherGroupsWithinReachWhereverTheyLie) {
    const float reach = 1.3f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random draw(seed);
        std::vector<GridPoint> points;
        for (int i = 0; i < 200; ++i) {
            glm::vec2 at(draw.Range(-5.0f, 25.0f), draw.Range(0.0f, 20.0f));
            const bool bounding = draw.Value() < 0.6f;
            if (!bounding && i % 7 == 0) at *= 1000.0f;
            if (!bounding && i % 31 == 0) at.x = nan;
            points.push_back({at, static_cast<std::uint32_t>(i % 3), bounding});
        }
        // Points on square edges and exactly at the reach.
        points.push_back({{0.0f, 0.0f}, 0, true});
        points.push_back({{reach, 0.0f}, 1, false});
        InterceptionGrid grid;
        grid.Reset(reach);
        for (std::size_t i = 0; i < points.size(); ++i)
            grid.Insert(static_cast<std::uint32_t>(i), points[i].Group, points[i].At, points[i].Bounding);
        grid.Build();

        std::vector<glm::vec2> queries{{0.0f, 0.0f}, {-1.0e6f, 3.0f}, {1.0e7f, 1.0e7f}, {nan, 0.0f}};
        for (int q = 0; q < 300; ++q) queries.push_back({draw.Range(-10.0f, 30.0f), draw.Range(-5.0f, 25.0f)});
        for (const GridPoint& point : points) queries.push_back(point.At);
        for (glm::vec2 query : queries) {
            for (std::uint32_t group = 0; group < 3; ++group) {
                std::set<std::uint32_t> expected;
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const glm::vec2 offset = points[i].At - query;
                    if (points[i].Group != group && offset.x * offset.x + offset.y * offset.y <= reach * reach)
                        expected.insert(static_cast<std::uint32_t>(i));
                }
                EXPECT_EQ(Visited(grid, query, group), expected) << "seed " << seed << " at " << query.x << ", " << query.y;
            }
        }
    }
}

// A far-flung point that spans the grid makes its squares wider, not its table huge.
TEST(InterceptionGridTest, FarFlungBoundingPointsWidenTheSquaresAndAreStillFound) {
    InterceptionGrid grid;
    grid.Reset(1.0f);
    grid.Insert(0, 0, {0.0f, 0.0f}, true);
    grid.Insert(1, 1, {0.5f, 0.5f}, true);
    grid.Insert(2, 0, {3.0e9f, -3.0e9f}, true);
    grid.Insert(3, 1, {3.0e9f, -3.0e9f}, true);
    grid.Build();
    EXPECT_EQ(Visited(grid, {0.0f, 0.0f}, 0), (std::set<std::uint32_t>{1}));
    EXPECT_EQ(Visited(grid, {3.0e9f, -3.0e9f}, 1), (std::set<std::uint32_t>{2}));
    // Reset forgets everything.
    grid.Reset(1.0f);
    grid.Build();
    EXPECT_TRUE(Visited(grid, {0.0f, 0.0f}, 0).empty());
}

}  // namespace
}  // namespace cf
