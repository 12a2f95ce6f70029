#include "framework/camera/CameraConstantWidth.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"

namespace cf {

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    const float hFovInRads = glm::radians(hFovInDeg);
    return glm::degrees(2.0f * std::atan(std::tan(hFovInRads / 2.0f) / aspectRatio));
}

void CameraConstantWidth::OnAttach() { componentCamera = Owner().GetComponent<Camera>(); }

void CameraConstantWidth::Recalculate() {
    if (!componentCamera) componentCamera = Owner().GetComponent<Camera>();
    if (!componentCamera) {
        Log::Error("CameraConstantWidth on '" + Owner().Name() + "' has no camera beside it");
        return;
    }
    initialSize = componentCamera->OrthographicSize;
    targetAspect = DefaultResolution.x / DefaultResolution.y;
    initialFov = componentCamera->FieldOfView;
    horizontalFov = CalcVerticalFov(initialFov, 1.0f / targetAspect);
    UpdateViewSize();
}

void CameraConstantWidth::OnScreenResized(glm::ivec2 size) {
    if (!componentCamera) return;
    componentCamera->SetScreenSize(size);
    if (targetAspect > 0.0f) UpdateViewSize();
}

void CameraConstantWidth::UpdateViewSize() {
    Camera& camera = *componentCamera;
    if (camera.Orthographic) {
        const float constantWidthSize = initialSize * (targetAspect / camera.Aspect());
        camera.OrthographicSize = glm::mix(constantWidthSize, initialSize, WidthOrHeight);
    } else {
        const float constantWidthFov = CalcVerticalFov(horizontalFov, camera.Aspect());
        camera.FieldOfView = glm::mix(constantWidthFov, initialFov, WidthOrHeight);
    }
}

}  // namespace cf
