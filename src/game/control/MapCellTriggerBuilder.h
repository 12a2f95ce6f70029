#pragma once

#include "game/map/ILevelPartsBuilder.h"

namespace cf {

// Gives every cell of a freshly built level its hit areas, as two child objects of the cell:
// "HitArea" (its own area, the authored hit radius, always answering) and "TriggerArea" (the
// authored trigger radius, answering when the cell's trigger is marked always on or the remote
// magnet switch is on). Registered once with the level builder; holds nothing of a level.
class MapCellTriggerBuilder : public ILevelPartsBuilder {
public:
    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;
};

}  // namespace cf
