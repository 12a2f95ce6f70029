#include "game/control/MapCellHandle.h"

#include "engine/scene/SceneObject.h"
#include "game/map/MapCell.h"

namespace cf {

MapCellHandle::MapCellHandle(MapCell* cell) {
    if (cell) _handle = Handle<MapCell>(cell, cell->Object().GetLifetime());
}

}  // namespace cf
