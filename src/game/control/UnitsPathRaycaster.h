#pragma once

#include <glm/vec3.hpp>

namespace cf {

class LevelBulder;
class MapCell;

// The path test of orders: whether the straight line between two points on the ground crosses
// none of the current level's obstacles (ObstacleGeometry.h). Only the ground position counts
// (world x, z). Used by the selection for the player's orders and by the enemy controller.
//
// Lifetime: one for the game; the level builder must outlive it. Without a level every path is
// free.
class UnitsPathRaycaster {
public:
    explicit UnitsPathRaycaster(const LevelBulder& levelBuilder) : _levelBuilder(levelBuilder) {}

    // Between the positions of the two cells.
    bool IsPathFree(const MapCell& from, const MapCell& to) const;
    bool IsPathFree(glm::vec3 from, glm::vec3 to) const;

private:
    const LevelBulder& _levelBuilder;
};

}  // namespace cf
