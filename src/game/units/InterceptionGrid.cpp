#include "game/units/InterceptionGrid.h"

#include <algorithm>

#include <glm/common.hpp>

namespace cf {

namespace {

// Squares per point at most; wider squares beyond that, so that a far-flung stack does not make
// the grid huge.
constexpr double SQUARES_PER_POINT = 2.0;
constexpr double MIN_SQUARES = 64.0;

}  // namespace

void InterceptionGrid::Reset(float reach) {
    _reach = reach;
    _reachSquared = reach * reach;
    _points.clear();
    _bounded = false;
}

void InterceptionGrid::Insert(std::uint32_t index, std::uint32_t group, glm::vec2 point, bool bounding) {
    _points.push_back({point, index, group});
    if (!bounding || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
    _low = _bounded ? glm::min(_low, point) : point;
    _high = _bounded ? glm::max(_high, point) : point;
    _bounded = true;
}

void InterceptionGrid::Build() {
    double size = _reach;
    double columns = 1.0;
    double rows = 1.0;
    _origin = _bounded ? _low : glm::vec2(0.0f);
    if (_bounded) {
        // A little wider than the reach, by more than a float's rounding of the coordinates, so
        // that two points within reach never land two squares apart.
        const double magnitude = std::max({std::abs(_low.x), std::abs(_low.y), std::abs(_high.x), std::abs(_high.y)});
        size += 1.0e-5 * magnitude + 1.0e-6;
        const double cap = std::max(MIN_SQUARES, SQUARES_PER_POINT * static_cast<double>(_points.size()));
        for (;;) {
            columns = std::floor(static_cast<double>(_high.x - _low.x) / size) + 1.0;
            rows = std::floor(static_cast<double>(_high.y - _low.y) / size) + 1.0;
            if (columns * rows <= cap) break;
            size *= 2.0;
        }
    }
    _inverseSize = static_cast<float>(1.0 / size);
    _columns = static_cast<int>(columns);
    _rows = static_cast<int>(rows);

    const std::size_t squares = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    _starts.assign(squares + 1, 0);
    _squares.resize(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i) {
        _squares[i] = static_cast<std::uint32_t>(SquareOf(_points[i].at));
        ++_starts[_squares[i] + 1];
    }
    for (std::size_t s = 0; s < squares; ++s) _starts[s + 1] += _starts[s];
    _sorted.resize(_points.size());
    // Each square's entries in insertion order; _starts ends up one square on, then steps back.
    for (std::size_t i = 0; i < _points.size(); ++i) _sorted[_starts[_squares[i]]++] = _points[i];
    for (std::size_t s = squares; s > 0; --s) _starts[s] = _starts[s - 1];
    _starts[0] = 0;
}

std::size_t InterceptionGrid::SquareOf(glm::vec2 at) const {
    // Points that are not finite are within reach of nothing; any square will do.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return 0;
    const int column = Clamp(Unclamped(at.x - _origin.x), _columns);
    const int row = Clamp(Unclamped(at.y - _origin.y), _rows);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
}

}  // namespace cf
