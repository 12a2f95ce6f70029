/*
 * Gathers the cells below the container's object once, by a recursive walk, and hands out the same
 * list afterwards.
 */
#include "game/map/MapCellsContainer.h"

#include "engine/scene/SceneObject.h"
#include "game/map/MapCell.h"

namespace cf {

namespace {

void Collect(const SceneObject& object, std::vector<MapCell*>& out) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.GetChild(i);
        // A cell is added before its own descendants are walked, which gives the depth-first
        // order.
        if (auto* cell = child.GetComponent<MapCell>()) out.push_back(cell);
        Collect(child, out);
    }
}

}  // namespace

const std::vector<MapCell*>& MapCellsContainer::Cells() const {
    // A flag rather than an emptiness test, so a level without cells is not walked again.
    if (!_collected) {
        _collected = true;
        Collect(Owner(), _cells);
    }
    return _cells;
}

}  // namespace cf
