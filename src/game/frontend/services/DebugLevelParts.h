#pragma once

#include "game/map/ILevelPartsBuilder.h"

namespace cf {

// Ties every freshly built level's completion check to the debug option that forces a loss.
// Registered once with the level builder; holds nothing of a level.
class DebugLevelParts : public ILevelPartsBuilder {
public:
    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;
};

}  // namespace cf
