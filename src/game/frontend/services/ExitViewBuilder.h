#pragma once

namespace cf {

class ExitView;
class SceneObject;
class Time;
struct HudDependencies;

namespace Zl {
class ToolManager;
}

// Builds the game's exit panel on a canvas layer: a dimmed backdrop, the panel with its title,
// question, cancel and exit buttons and a close cross. The panel starts hidden.
class ExitViewBuilder {
public:
    ExitViewBuilder() = delete;

    static ExitView& Build(SceneObject& layer, const HudDependencies& dependencies, Time& clocks,
                           Zl::ToolManager& tools);
};

}  // namespace cf
