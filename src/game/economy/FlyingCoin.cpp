/*
 * Ends a coin's flight at most once, then announces its return.
 */
#include "game/economy/FlyingCoin.h"

#include "engine/scene/SceneObject.h"

namespace cf {

void FlyingCoin::PutBack() {
    if (!_flying) return;
    // Cleared before the notification, so a nested call returns early.
    _flying = false;
    Owner().RenewLifetime();
    _putBack.OnNext(this);
}

}  // namespace cf
