#include "game/units/InterceptionGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace cf {

void InterceptionGrid::Reset(float reach, std::size_t count) {
    _inverseCellSize = 1.0f / reach;
    _reachSquared = reach * reach;
    // About two slots per stack keeps the chains short.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(64, count * 2));
    if (_heads.size() != slots) _heads.resize(slots);
    std::fill(_heads.begin(), _heads.end(), -1);
    _entries.clear();
    _entries.reserve(count);
}

void InterceptionGrid::Insert(std::size_t index, const glm::vec3& position) {
    const std::int64_t column = CellOf(position.x);
    const std::int64_t row = CellOf(position.z);
    std::int32_t& head = _heads[Slot(column, row)];
    _entries.push_back({index, position.x, position.z, head});
    head = static_cast<std::int32_t>(_entries.size() - 1);
}

std::int64_t InterceptionGrid::CellOf(float coordinate) const {
    const float cell = std::floor(coordinate * _inverseCellSize);
    // Far-off or broken positions share the edge squares; the callers' exact test sorts them out.
    constexpr float LIMIT = 1.0e15f;
    return static_cast<std::int64_t>(std::isfinite(cell) ? std::clamp(cell, -LIMIT, LIMIT) : 0.0f);
}

std::size_t InterceptionGrid::Slot(std::int64_t column, std::int64_t row) const {
    const auto mixed = static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ull ^
                       static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(mixed >> 32) & (_heads.size() - 1);
}

}  // namespace cf
