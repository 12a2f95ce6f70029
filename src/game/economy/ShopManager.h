#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

class SceneObject;

// The skin shop: every skin, the rewarded video that unlocks one, and the choice of the skin the
// player's units wear. This build has the shop's interface only: it has no stage and never
// opens, so it never reports a close either (its button stays hidden, so nothing asks it to).
//
// Lifetime: one for the game scene. OnClosed() may be subscribed for as long as it lives.
class ShopManager {
public:
    // Where the camera looks while the shop is open; null while the shop has no stage.
    const SceneObject* CameraTransform() const { return nullptr; }
    // Opens the shop.
    void Activate() {}
    bool IsActive() const { return false; }

    // The player left the shop.
    Observable<Unit> OnClosed() const { return _onClosed.AsObservable(); }

private:
    Subject<Unit> _onClosed;
};

}  // namespace cf
