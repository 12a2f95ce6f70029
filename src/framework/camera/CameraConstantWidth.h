#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace cf {

class Camera;

// Keeps the authored framing (made for a 720 x 1280 portrait screen) on screens of other
// shapes: WidthOrHeight 0 keeps the reference width, 1 the authored height, values between
// blend. Sits on the camera's object. Unlike a view computed once at start, it recomputes
// whenever the screen size changes, since a desktop window can be resized.
//
// Keeping the width crops the top and bottom of a screen wider than the reference, so there a
// perspective view also fits the points given to FitInView between the screen margins kept
// for the interface: it takes the wider of the two views, and shifts the picture up or down
// (the camera's lens shift) just as far as the points need to lie between the margins.
class CameraConstantWidth : public Component {
public:
    glm::vec2 DefaultResolution{720.0f, 1280.0f};
    float WidthOrHeight = 0.0f;

    // Reads the authored view from the camera and applies it to the current screen.
    void Recalculate();
    // Applies the authored view to a new screen size.
    void OnScreenResized(glm::ivec2 size);

    // The world points to keep in view on wide screens, read in the camera's frame as it is
    // placed now (later moves of the camera don't change what they ask for). Empty: none.
    void FitInView(const std::vector<glm::vec3>& worldPoints);
    // Pixels at the top and the bottom of the screen that the fitted points keep clear of.
    void SetScreenMargins(float top, float bottom);

    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CameraConstantWidth>(*this); }

private:
    void UpdateViewSize();
    // Widens the perspective view of `fov` degrees and shifts it so that every fitted point
    // shows between the margins.
    void FitPoints(float fov);

    Camera* componentCamera = nullptr;
    float initialSize = 0.0f;
    float targetAspect = 0.0f;
    float initialFov = 0.0f;
    float horizontalFov = 120.0f;
    std::vector<glm::vec3> _fitPoints;  // in the camera's frame: x right, y up, z ahead
    float _topMargin = 0.0f;             // pixels
    float _bottomMargin = 0.0f;          // pixels
};

}  // namespace cf
