/*
 * Tests a straight path against the current level's obstacles by dropping the height of both ends
 * and checking the flat segment against each obstacle until one is hit.
 */
#include "game/control/UnitsPathRaycaster.h"

#include <algorithm>

#include <glm/vec2.hpp>

#include "game/control/ObstacleGeometry.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCellReads.h"

namespace cf {

bool UnitsPathRaycaster::IsPathFree(const MapCell& from, const MapCell& to) const {
    return IsPathFree(MapCellReads::Position(from), MapCellReads::Position(to));
}

bool UnitsPathRaycaster::IsPathFree(glm::vec3 from, glm::vec3 to) const {
    const Level* level = _levelBuilder.CurrentLevel();
    if (!level) return true;
    const glm::vec2 a(from.x, from.z);
    const glm::vec2 b(to.x, to.z);
    const auto& obstacles = level->Template().Obstacles;
    // An empty obstacle list makes none_of true, so a level without obstacles leaves every path
    // free.
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const ObstacleTemplate& obstacle) { return SegmentHitsObstacle(a, b, obstacle); });
}

}  // namespace cf
