#pragma once

namespace cf {

class DebugOverlay;
class EventPump;
class SceneObject;
struct HudDependencies;

// Builds the debug overlay on a canvas layer: the access point in the corner, the options
// panel and the console, all hidden.
class DebugOverlayBuilder {
public:
    DebugOverlayBuilder() = delete;

    static DebugOverlay& Build(SceneObject& layer, const HudDependencies& dependencies, const EventPump& events);
};

}  // namespace cf
