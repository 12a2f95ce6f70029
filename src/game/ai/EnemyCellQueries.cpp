/*
 * Answers the enemy AI's questions about the map from the cells' current owner, unit and position,
 * without changing a cell or keeping a result. The list functions return new vectors of the same
 * cell pointers, so a caller can filter first and narrow the result afterwards.
 */
#include "game/ai/EnemyCellQueries.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/map/MapCellReads.h"
#include "game/units/MutantUnit.h"

namespace cf::EnemyCellQueries {

// A cell without a stack is not idle, although PowerOf reads it as 0.
bool IsIdle(const MapCell& cell) {
    const MutantUnit* unit = MapCellReads::CurrentUnit(cell).Value();
    return unit && unit->State() == UnitState::Defend;
}

std::int32_t PowerOf(const MapCell& cell) {
    const MutantUnit* unit = MapCellReads::CurrentUnit(cell).Value();
    return unit ? unit->Power.Value() : 0;
}

float Distance(const MapCell& a, const MapCell& b) {
    return glm::distance(MapCellReads::Position(a), MapCellReads::Position(b));
}

std::vector<MapCell*> OwnedBy(const std::vector<MapCell*>& cells, TeamID team) {
    std::vector<MapCell*> owned;
    for (MapCell* cell : cells)
        if (MapCellReads::Owner(*cell).Value() == team) owned.push_back(cell);
    return owned;
}

// A count above the number of cells returns them all. Distances 5, 2, 5 with a count of 2 give the
// second cell, then the first.
std::vector<MapCell*> Nearest(std::vector<MapCell*> cells, const MapCell& from, std::size_t count) {
    std::vector<std::pair<float, MapCell*>> byDistance;
    byDistance.reserve(cells.size());
    for (MapCell* cell : cells) byDistance.emplace_back(Distance(from, *cell), cell);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    cells.clear();
    for (std::size_t i = 0; i < byDistance.size() && i < count; ++i) cells.push_back(byDistance[i].second);
    return cells;
}

}  // namespace cf::EnemyCellQueries
