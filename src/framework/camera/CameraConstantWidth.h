#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace cf {

class Camera;

// Keeps the authored framing (made for a 720 x 1280 portrait screen) on screens of other
// shapes: WidthOrHeight 0 keeps the reference width, 1 the authored height, values between
// blend. Sits on the camera's object. Unlike a view computed once at start, it recomputes
// whenever the screen size changes, since a desktop window can be resized.
class CameraConstantWidth : public Component {
public:
    glm::vec2 DefaultResolution{720.0f, 1280.0f};
    float WidthOrHeight = 0.0f;

    // Reads the authored view from the camera and applies it to the current screen.
    void Recalculate();
    // Applies the authored view to a new screen size.
    void OnScreenResized(glm::ivec2 size);

    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CameraConstantWidth>(*this); }

private:
    void UpdateViewSize();

    Camera* componentCamera = nullptr;
    float initialSize = 0.0f;
    float targetAspect = 0.0f;
    float initialFov = 0.0f;
    float horizontalFov = 120.0f;
};

}  // namespace cf
