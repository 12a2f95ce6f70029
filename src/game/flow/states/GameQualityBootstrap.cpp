/*
 * Sets the reactive outline switch from the remote flag.
 */
#include "game/flow/states/GameQualityBootstrap.h"

#include "game/flow/DVR.h"

namespace cf {

void GameQualityBootstrap::Init() { _outliner.SetValue(DVR::OUTLINE_ENABLED); }

}  // namespace cf
