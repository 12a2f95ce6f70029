#include "game/control/MapCellHandle.h"

#include "engine/scene/SceneObject.h"
#include "game/map/MapCellReads.h"

namespace cf {

MapCellHandle::MapCellHandle(MapCell* cell) {
    if (cell) _handle = Handle<MapCell>(cell, MapCellReads::Object(*cell).GetLifetime());
}

}  // namespace cf
