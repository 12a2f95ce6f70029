#pragma once

#include "game/map/ILevelPartsBuilder.h"

namespace cf {

// Puts a LevelTutorSetup on every freshly built level whose file names demonstration cells,
// with those cells in the file's order. Registered once with the level builder; holds nothing
// of a level.
class LevelTutorSetupBuilder : public ILevelPartsBuilder {
public:
    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;
};

}  // namespace cf
