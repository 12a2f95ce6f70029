#include "framework/pools/PeerPool.h"

#include "engine/scene/SceneObject.h"

namespace cf::detail {

// Through Component, Owner() is the component's own object even where the pooled type names
// something else so.
void WakePooled(Component& pooled) { pooled.Owner().SetActive(true); }

void DestroyPooled(Component& pooled) { pooled.Owner().Destroy(); }

Lifetime& ParkPooled(Component& pooled, SceneObject& holder) {
    SceneObject& object = pooled.Owner();
    object.SetActive(false);
    object.SetParent(&holder);
    return object.GetLifetime();
}

}  // namespace cf::detail
