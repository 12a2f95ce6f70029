#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace cf {

// How a loot object opens. Activation plays the opening on the loot's own object and calls
// `activationCallback` once, at the moment the coins should start flying; the opening's tweens
// are tied to the object, so a loot whose level is discarded first pays nothing.
//
// Lifetime: a component on the loot object, made by the loot builder; not copied with templates.
class LevelLootView : public Component {
public:
    virtual void Activation(std::function<void()> activationCallback) = 0;

    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

}  // namespace cf
