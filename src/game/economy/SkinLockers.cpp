/*
 * Tests a level-locked skin against the stored progress and words its lock text for the player.
 */
#include "game/economy/SkinLockers.h"

#include "game/flow/GameStorage.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

bool LevelSkinLocker::IsLocked(const GameStorage& gameStorage) const {
    // With _openFromLevel 4, stored indexes 0 to 4 are locked, and index 5 opens the skin.
    return gameStorage.LevelIndex.Value() <= _openFromLevel;
}

std::string LevelSkinLocker::LockReason() const {
    return HudWidgets::Format(_unlockOnLocal.Value(), _openFromLevel + 2);
}

}  // namespace cf
