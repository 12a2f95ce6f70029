#pragma once

namespace cf {

class RestartMenuUI;
class SceneObject;
struct EconomyDependencies;

// Builds the restart menu on `layer`, closed: the dimming and a window body with the title (or
// the lost level's ribbon and dazed creature), the stronger restart for a video with its bonus,
// the plain restart and the close button.
class RestartMenuBuilder {
public:
    RestartMenuBuilder() = delete;

    static RestartMenuUI& Build(SceneObject& layer, const EconomyDependencies& d);
};

}  // namespace cf
