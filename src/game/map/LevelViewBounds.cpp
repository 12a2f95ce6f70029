/*
 * Describes the space a level takes as loose points, six for each cell: four on the rim of its
 * base and two raised above its left and right edges.
 */
#include "game/map/LevelViewBounds.h"

#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

std::vector<glm::vec3> LevelViewBounds::Of(const Level& level) {
    std::vector<glm::vec3> points;
    for (const MapCell* cell : level.CellContainer().Cells()) {
        const glm::vec3 centre = MapCellReads::Position(*cell);
        // A hit radius of 2 gives r = 2.3.
        const float r = MapCellReads::HitRadius(*cell) * BASE_SHARE;
        for (const glm::vec3 rim : {glm::vec3(-r, 0, 0), glm::vec3(r, 0, 0), glm::vec3(0, 0, -r), glm::vec3(0, 0, r)})
            points.push_back(centre + rim);
        // The height counts from the cell's centre, not from world zero.
        for (const float side : {-r, r}) points.push_back(centre + glm::vec3(side, STANDING_HEIGHT, 0.0f));
    }
    return points;
}

}  // namespace cf
