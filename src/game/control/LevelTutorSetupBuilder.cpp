/*
 * Matches the tutorial names of a level template with cells that are already built, so it has to
 * run after the level's cells exist.
 */
#include "game/control/LevelTutorSetupBuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/control/LevelTutorSetup.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

void LevelTutorSetupBuilder::BuildParts(Level& level, const LevelTemplate& levelTemplate) {
    if (levelTemplate.TutorialCells.empty()) return;
    const std::vector<MapCell*>& built = level.CellContainer().Cells();
    std::vector<MapCell*> cells;
    for (const std::string& name : levelTemplate.TutorialCells) {
        // The search runs in build order, so the first cell with a matching name is taken; a name
        // listed twice puts its cell in the demonstration twice.
        const auto found = std::find_if(built.begin(), built.end(),
                                        [&](const MapCell* cell) { return MapCellReads::Name(*cell) == name; });
        if (found == built.end()) {
            Log::Warningf("LevelTutorSetupBuilder: level '{}' has no cell '{}' to demonstrate", levelTemplate.Name, name);
            continue;
        }
        cells.push_back(*found);
    }
    // Reached even when no name matched, so a level can carry a setup with no cells.
    level.Owner().AddComponent<LevelTutorSetup>(std::move(cells));
}

}  // namespace cf
