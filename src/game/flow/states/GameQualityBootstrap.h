#pragma once

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"

namespace cf {

// The switch of the outline rendering effect, set once at start-up from the remote variable
// OUTLINE_ENABLED. The views read Outliner() and draw outlines while it is on.
//
// Lifetime: one for the game scene; views may keep the Outliner() reference while it lives.
class GameQualityBootstrap {
public:
    // Turns the outline effect on or off by OUTLINE_ENABLED.
    void Init();

    const IReadOnlyReactiveProperty<bool>& Outliner() const { return _outliner; }

private:
    ReactiveProperty<bool> _outliner{false};
};

}  // namespace cf
