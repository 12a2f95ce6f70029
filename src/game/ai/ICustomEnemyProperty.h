#pragma once

#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace cf {

// One rule in the chain that computes an enemy chance for a level. Each rule decorates the
// next (its base property), so a chance is assembled by how the chain is put together.
//
// Lifetime: a rule refers to its base property without owning it; whoever assembles the chain
// owns every rule and keeps them alive together.
class ICustomEnemyProperty {
public:
    virtual ~ICustomEnemyProperty() = default;

    // The authored fallback chance at the end of the chain (0 without one).
    virtual float DefaultValue() const = 0;
    // Computes the chance for the level with stored index `levelIndex` into the rule's own
    // observable and returns it; later calculations overwrite the same observable, so its
    // holders see them.
    virtual const IReadOnlyReactiveProperty<float>& CalculatePercentForLevel(int levelIndex) = 0;
    // `property` (may be null) becomes the decorated rule.
    virtual void SetBaseProperty(ICustomEnemyProperty* property) = 0;
};

}  // namespace cf
