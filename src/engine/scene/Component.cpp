/*
 * Forwards the owner shortcuts to the SceneObject, whose full definition is included here so the
 * header can do with a forward declaration. Each call dereferences the owner pointer, so the
 * component must be attached first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace cf {

Lifetime& Component::OwnerLifetime() const { return _owner->GetLifetime(); }

const std::string& Component::OwnerName() const { return _owner->Name(); }

void Component::SetOwnerActive(bool active) const { _owner->SetActive(active); }

bool Component::OwnerActiveSelf() const { return _owner->ActiveSelf(); }

void Component::DestroyOwner() const { _owner->Destroy(); }

glm::vec3 Component::OwnerPosition() const { return _owner->Position(); }

void Component::SetOwnerLocalScale(float scale) const { _owner->SetLocalScale(glm::vec3(scale)); }

Component* Component::FindOwnerComponent(bool (*matches)(const Component&)) const {
    return _owner->FindComponentWhere(matches);
}

}  // namespace cf
