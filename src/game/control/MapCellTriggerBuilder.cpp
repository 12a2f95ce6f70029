/*
 * Creates the hit areas that the raycaster later finds by walking down from each cell's object.
 * The cells and their authored templates must be in place before BuildParts runs.
 */
#include "game/control/MapCellTriggerBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/control/MapCellTrigger.h"
#include "game/map/Level.h"
#include "game/map/CellTemplate.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

namespace {

void AddArea(MapCell& cell, const char* name, MapCellTrigger::Area area, float radius, bool isDvrIndepend) {
    // The object is created as a child of the cell's object before the trigger is added, because
    // attaching the trigger searches upwards for the cell.
    SceneObject& object = MapCellReads::Object(cell).GetScene().CreateObject(name, &MapCellReads::Object(cell));
    object.AddComponent<MapCellTrigger>(area, radius, isDvrIndepend);
}

}  // namespace

void MapCellTriggerBuilder::BuildParts(Level& level, const LevelTemplate&) {
    for (MapCell* cell : level.CellContainer().Cells()) {
        const CellTemplate& authored = MapCellReads::Authored(*cell);
        // The final true makes this area independent of the remote switch, so the cell can still
        // be picked when the magnet is off.
        AddArea(*cell, "HitArea", MapCellTrigger::Area::Own, authored.HitRadius, true);
        AddArea(*cell, "TriggerArea", MapCellTrigger::Area::Enlarged, authored.TriggerRadius, authored.TriggerAlwaysOn);
    }
}

}  // namespace cf
