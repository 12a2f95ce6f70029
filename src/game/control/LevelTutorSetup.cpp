/*
 * Stores each demonstration cell as a handle and resolves the handles anew on every read, so the
 * result is a snapshot that may be shorter than the list given.
 */
#include "game/control/LevelTutorSetup.h"

namespace cf {

LevelTutorSetup::LevelTutorSetup(std::vector<MapCell*> cells) {
    _cells.reserve(cells.size());
    for (MapCell* cell : cells) _cells.emplace_back(cell);
}

std::vector<MapCell*> LevelTutorSetup::TutorCells() const {
    std::vector<MapCell*> cells;
    cells.reserve(_cells.size());
    for (const MapCellHandle& cell : _cells)
        if (MapCell* live = cell.Get()) cells.push_back(live);
    return cells;
}

}  // namespace cf
