/*
 * Derives the camera's view from its authored values and the screen's shape. Recalculate stores
 * the authored size, field of view and reference aspect, and UpdateViewSize then computes the view
 * from those stored values, so repeated resizes don't accumulate. Until Recalculate has run,
 * targetAspect is 0 and the other entry points only store what they are given.
 */
#include "framework/camera/CameraConstantWidth.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"

namespace cf {

// Half the width at depth 1 is tan(h/2), and dividing it by width / height gives half the height.
// For 90 degrees at aspect 0.5625 that is 1 / 0.5625 = 1.78, about 121 degrees.
float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    const float hFovInRads = glm::radians(hFovInDeg);
    return glm::degrees(2.0f * std::atan(std::tan(hFovInRads / 2.0f) / aspectRatio));
}

void CameraConstantWidth::OnAttach() { componentCamera = Owner().GetComponent<Camera>(); }

// Call this while the camera holds its authored values: UpdateViewSize overwrites the very fields
// that are read here.
void CameraConstantWidth::Recalculate() {
    if (!componentCamera) componentCamera = Owner().GetComponent<Camera>();
    if (!componentCamera) {
        Log::Error("CameraConstantWidth on '" + Owner().Name() + "' has no camera beside it");
        return;
    }
    initialSize = componentCamera->OrthographicSize;
    targetAspect = DefaultResolution.x / DefaultResolution.y;
    initialFov = componentCamera->FieldOfView;
    // The reciprocal aspect runs the formula backwards, from vertical to horizontal: 60 degrees
    // vertical at 0.5625 gives about 36 degrees horizontal.
    horizontalFov = CalcVerticalFov(initialFov, 1.0f / targetAspect);
    UpdateViewSize();
}

void CameraConstantWidth::OnScreenResized(glm::ivec2 size) {
    if (!componentCamera) return;
    componentCamera->SetScreenSize(size);
    if (targetAspect > 0.0f) UpdateViewSize();
}

namespace {

constexpr float MAX_MARGIN_SHARE = 0.4f;  // of the screen's height, at each edge
constexpr float FIT_PADDING = 1.04f;      // a little room round the fitted points
constexpr float MAX_FOV = 150.0f;         // degrees

}  // namespace

void CameraConstantWidth::FitInView(const std::vector<glm::vec3>& worldPoints) {
    if (!componentCamera) componentCamera = Owner().GetComponent<Camera>();
    _fitPoints.clear();
    const glm::quat toLocal = glm::inverse(Owner().Rotation());
    for (const glm::vec3& point : worldPoints) _fitPoints.push_back(toLocal * (point - Owner().Position()));
    if (componentCamera && targetAspect > 0.0f) UpdateViewSize();
}

// Only stores the margins; the view follows at the next Recalculate, resize or FitInView.
void CameraConstantWidth::SetScreenMargins(float top, float bottom) {
    _topMargin = std::max(0.0f, top);
    _bottomMargin = std::max(0.0f, bottom);
}

void CameraConstantWidth::UpdateViewSize() {
    Camera& camera = *componentCamera;
    // Cleared first, so that a shift from an earlier fit doesn't linger when this view needs none.
    camera.LensShift = glm::vec2(0.0f);
    if (camera.Orthographic) {
        // An authored size of 5 at reference aspect 0.5625 becomes 2.5 on a screen of aspect
        // 1.125, which shows the same width.
        const float constantWidthSize = initialSize * (targetAspect / camera.Aspect());
        camera.OrthographicSize = glm::mix(constantWidthSize, initialSize, WidthOrHeight);
    } else {
        const float constantWidthFov = CalcVerticalFov(horizontalFov, camera.Aspect());
        camera.FieldOfView = glm::mix(constantWidthFov, initialFov, WidthOrHeight);
        if (camera.Aspect() > targetAspect && !_fitPoints.empty()) FitPoints(camera.FieldOfView);
    }
}

// A point at slope (x/z, y/z) from the camera's axis shows at (x/z, y/z) / tan(fov/2) + shift in
// halves of the screen. The points' vertical spread must fit the band between the margins, and
// their widest slope the screen's width.
void CameraConstantWidth::FitPoints(float fov) {
    Camera& camera = *componentCamera;
    const float height = static_cast<float>(camera.ScreenSize().y);
    // The band's edges are in halves of the screen: a 128 pixel margin on a height of 1280 puts
    // the top at 0.8. The clamp keeps the band at least 0.4 tall, so the division by its height
    // below is never by zero.
    const float top = 1.0f - 2.0f * std::clamp(_topMargin / height, 0.0f, MAX_MARGIN_SHARE);
    const float bottom = -1.0f + 2.0f * std::clamp(_bottomMargin / height, 0.0f, MAX_MARGIN_SHARE);
    float lowest = 0.0f;
    float highest = 0.0f;
    float widest = 0.0f;
    bool any = false;
    for (const glm::vec3& point : _fitPoints) {
        // Slopes divide by z, so points at or behind the near plane are left out.
        if (point.z <= camera.NearClip) continue;
        const float up = point.y / point.z;
        // The first point sets both bounds; starting from 0 would wrongly count the camera's axis
        // as a point.
        lowest = any ? std::min(lowest, up) : up;
        highest = any ? std::max(highest, up) : up;
        widest = std::max(widest, std::abs(point.x / point.z));
        any = true;
    }
    if (!any) return;
    const float maxHalfTan = std::tan(glm::radians(MAX_FOV) * 0.5f);
    // Never narrower than the constant-width view, and the MAX_FOV cap wins over the points.
    // Slopes from -0.2 to 0.6 in a band from -1 to 0.8 need 0.8 / 1.8 * 1.04 = 0.46.
    const float halfTan = std::min(maxHalfTan, std::max({std::tan(glm::radians(fov) * 0.5f),
                                                         (highest - lowest) / (top - bottom) * FIT_PADDING,
                                                         widest / camera.Aspect() * FIT_PADDING}));
    camera.FieldOfView = glm::degrees(2.0f * std::atan(halfTan));
    float shift = 0.0f;
    // In that example the highest point shows at about 1.30, so the picture shifts by -0.50 and
    // the lowest lands at -0.93, still inside. If the cap left the spread too tall for the band,
    // the top edge takes precedence.
    if (highest / halfTan > top)
        shift = top - highest / halfTan;
    else if (lowest / halfTan < bottom)
        shift = bottom - lowest / halfTan;
    camera.LensShift = glm::vec2(0.0f, shift);
}

}  // namespace cf
