#include "game/control/MapCellTriggerBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/control/MapCellTrigger.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

namespace {

void AddArea(MapCell& cell, const char* name, MapCellTrigger::Area area, float radius, bool isDvrIndepend) {
    SceneObject& object = cell.Object().GetScene().CreateObject(name, &cell.Object());
    object.AddComponent<MapCellTrigger>(area, radius, isDvrIndepend);
}

}  // namespace

void MapCellTriggerBuilder::BuildParts(Level& level, const LevelTemplate& levelTemplate) {
    for (MapCell* cell : level.CellContainer().Cells()) {
        const auto authored = std::find_if(levelTemplate.Cells.begin(), levelTemplate.Cells.end(),
                                           [&](const CellTemplate& candidate) { return candidate.Name == cell->Name(); });
        const bool alwaysOn = authored != levelTemplate.Cells.end() && authored->TriggerAlwaysOn;
        if (authored == levelTemplate.Cells.end())
            Log::Warningf("MapCellTriggerBuilder: cell '{}' is not in level '{}'; its larger area follows the switch",
                          cell->Name(), levelTemplate.Name);
        AddArea(*cell, "HitArea", MapCellTrigger::Area::Own, cell->HitRadius(), true);
        AddArea(*cell, "TriggerArea", MapCellTrigger::Area::Enlarged, cell->TriggerRadius(), alwaysOn);
    }
}

}  // namespace cf
