#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace cf {

// The stacks of one dispatcher pass bucketed by where they stood on the ground when the pass
// began, so that the interception test looks only at stacks nearby instead of at all of them.
//
// The buckets are squares at least as wide as the reach, laid densely over the box of the
// points that were inserted as `bounding` (the stacks that can march during the pass); points
// outside that box go into its edge squares, so that every inserted point is still found. The
// squares' entries lie side by side, a row of squares in one run, and every buffer is kept from
// pass to pass (no allocation once they have grown).
class InterceptionGrid {
public:
    // Empties the grid; queries will find every point inserted within `reach` of theirs.
    void Reset(float reach);
    // `group`: points of the asking group are not visited (a stack never meets its own team).
    void Insert(std::uint32_t index, std::uint32_t group, glm::vec2 point, bool bounding);
    // Sorts the inserted points into their squares; between the inserts and the queries.
    void Build();

    // Calls visit(index) for every point of another group than `group` inserted within the
    // reach of `point`. Nothing for a point that is not finite, which is within reach of nothing.
    template <class Visit>
    void ForEachNear(glm::vec2 point, std::uint32_t group, Visit&& visit) const {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
        const int column = Unclamped(point.x - _origin.x);
        const int row = Unclamped(point.y - _origin.y);
        const int firstColumn = Clamp(column - 1, _columns);
        const int lastColumn = Clamp(column + 1, _columns);
        for (int r = Clamp(row - 1, _rows), lastRow = Clamp(row + 1, _rows); r <= lastRow; ++r) {
            const std::size_t square = static_cast<std::size_t>(r) * static_cast<std::size_t>(_columns);
            const std::uint32_t end = _starts[square + static_cast<std::size_t>(lastColumn) + 1];
            for (std::uint32_t k = _starts[square + static_cast<std::size_t>(firstColumn)]; k < end; ++k) {
                const Point& found = _sorted[k];
                if (found.group == group) continue;
                const glm::vec2 offset = found.at - point;
                if (offset.x * offset.x + offset.y * offset.y <= _reachSquared) visit(found.index);
            }
        }
    }

private:
    struct Point {
        glm::vec2 at;
        std::uint32_t index;
        std::uint32_t group;
    };

    // The square a coordinate (relative to the origin) falls in, kept within [-1, 1 << 30] so
    // that it neither overflows nor, clamped, misses the edge squares. Rounded down by hand: on
    // the baseline instruction set std::floor is a call.
    int Unclamped(float offset) const {
        const float square = offset * _inverseSize;
        if (!(square >= -1.0f)) return -1;
        if (square > 1073741824.0f) return 1 << 30;
        const int truncated = static_cast<int>(square);
        return static_cast<float>(truncated) > square ? truncated - 1 : truncated;
    }
    static int Clamp(int square, int count) { return square < 0 ? 0 : square >= count ? count - 1 : square; }
    std::size_t SquareOf(glm::vec2 at) const;

    float _reach = 1.0f;
    float _reachSquared = 1.0f;
    float _inverseSize = 1.0f;
    glm::vec2 _origin{0.0f};
    glm::vec2 _low{0.0f};   // the box of the bounding points
    glm::vec2 _high{0.0f};
    bool _bounded = false;
    int _columns = 1;
    int _rows = 1;
    std::vector<Point> _points;
    std::vector<std::uint32_t> _squares;  // of each point
    std::vector<std::uint32_t> _starts;   // first sorted entry of each square, and the end
    std::vector<Point> _sorted;           // square by square
};

}  // namespace cf
