#pragma once

#include <functional>

namespace cf {

// The debug overlay's access point. The play state tells it when a level ends; the first-level
// instruction listens to that through GameEndEvent. The overlay's options and console come with
// the debug tools.
//
// Lifetime: one for the game scene. Whoever sets GameEndEvent clears it before it goes.
class DebugInstance {
public:
    // Run at the end of every level, won or lost; none when nobody listens.
    std::function<void()> GameEndEvent;

    void GameEnd() {
        if (GameEndEvent) GameEndEvent();
    }
};

}  // namespace cf
