#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace cf {

Lifetime& Component::OwnerLifetime() const { return _owner->GetLifetime(); }

void Component::SetOwnerActive(bool active) const { _owner->SetActive(active); }

}  // namespace cf
