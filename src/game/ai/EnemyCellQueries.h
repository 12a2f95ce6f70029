#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/map/TeamID.h"

namespace cf {

class MapCell;

// How the enemy AI reads the map: who owns what, which stacks stand idle, what is near.
namespace EnemyCellQueries {

// The cell's stack stands on its cell (state Defend): not marching, merging, fighting or dying.
bool IsIdle(const MapCell& cell);
// The power of the stack standing on the cell; 0 without one.
std::int32_t PowerOf(const MapCell& cell);
// Straight-line distance between the two cells' positions in the world.
float Distance(const MapCell& a, const MapCell& b);
// The cells of `cells` owned by `team`, in their order.
std::vector<MapCell*> OwnedBy(const std::vector<MapCell*>& cells, TeamID team);
// The first `count` of `cells` by distance from `from`, nearest first; equal distances keep
// their order.
std::vector<MapCell*> Nearest(std::vector<MapCell*> cells, const MapCell& from, std::size_t count);

}  // namespace EnemyCellQueries

}  // namespace cf
