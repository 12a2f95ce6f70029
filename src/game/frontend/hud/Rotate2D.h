#pragma once

#include <memory>

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

namespace cf {

class UpdateList;

// Turns its object about the forward axis by `speed` degrees every frame (a spinner).
//
// Lifetime: its per-frame turn is tied to it and runs while its object is active. Built by code;
// not copied with templates.
class Rotate2D : public Component {
public:
    explicit Rotate2D(UpdateList& updates, float speed = 3.0f);

    float speed;  // degrees per frame, counter-clockwise as seen on screen

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Turn();

    UpdateList& _updates;
    Disposable _update;
};

}  // namespace cf
