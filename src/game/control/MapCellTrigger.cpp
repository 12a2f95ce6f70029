/*
 * Links a hit area to its cell and settles whether it may answer, both at attach time. Before
 * OnAttach runs, Cell() is null.
 */
#include "game/control/MapCellTrigger.h"

#include "engine/scene/SceneObject.h"
#include "game/flow/DVR.h"
#include "game/map/MapCell.h"

namespace cf {

bool MapCellTrigger::Answers() const { return _colliderEnabled && Owner().ActiveInHierarchy(); }

void MapCellTrigger::OnAttach() {
    for (SceneObject* object = &Owner(); object && !_cell; object = object->Parent()) _cell = object->GetComponent<MapCell>();
    _colliderEnabled = _isDvrIndepend || DVR::LOCATION_MAGNET;
}

// Only the constructor values are copied: the clone finds its own cell and reads the switch again
// when attached, and it starts without a standing height.
std::unique_ptr<Component> MapCellTrigger::Clone() const {
    return std::make_unique<MapCellTrigger>(_area, _radius, _isDvrIndepend);
}

}  // namespace cf
