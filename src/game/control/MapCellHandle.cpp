/*
 * Binds the pointer to the lifetime of the cell's owner, which decides when it stops resolving.
 */
#include "game/control/MapCellHandle.h"

#include "game/map/MapCell.h"

namespace cf {

MapCellHandle::MapCellHandle(MapCell* cell) {
    if (cell) _handle = Handle<MapCell>(cell, cell->OwnerLifetime());
}

}  // namespace cf
