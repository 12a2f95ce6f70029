/*
 * Hands the level's completion checker a function rather than a value, so Fail_ is read at each
 * call.
 */
#include "game/frontend/services/DebugLevelParts.h"

#include "game/frontend/services/DebugOptions.h"
#include "game/map/Level.h"
#include "game/map/LevelCompleteChecker.h"

namespace cf {

void DebugLevelParts::BuildParts(Level& level, const LevelTemplate&) {
    level.CompleteChecker().SetFailOption([] { return DebugOptions::Fail_; });
}

}  // namespace cf
