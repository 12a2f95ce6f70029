#pragma once

namespace cf {

class Camera;
class CellsSelector;
class SceneObject;
class TutorialUI;
struct HudDependencies;

// Builds the demonstration's element on a canvas layer: the hand pointer (hidden, never in the
// pointer's way) and the TutorialUI that moves it.
class TutorialBuilder {
public:
    TutorialBuilder() = delete;

    static TutorialUI& Build(SceneObject& layer, const HudDependencies& dependencies, CellsSelector& selector,
                             const Camera& mainCamera);
};

}  // namespace cf
