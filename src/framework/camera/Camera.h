#pragma once

#include <memory>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace cf {

// A ray in world space: Origin + t * Direction, Direction of unit length.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};

    glm::vec3 At(float t) const { return Origin + t * Direction; }
    // Where the ray meets the horizontal plane y = height; none when it runs parallel or away.
    std::optional<glm::vec3> HitGround(float height = 0.0f) const;
};

// A camera on a scene object. It looks along its object's local +Z with local +Y up and +X to
// the right of the picture, so a rotation of +60 degrees about X tilts it down towards the
// ground. Screen coordinates are pixels with y down, over a screen of ScreenSize().
class Camera : public Component {
public:
    bool Orthographic = false;
    float FieldOfView = 60.0f;     // vertical, degrees (perspective)
    float OrthographicSize = 5.0f; // half the view's height in world units (orthographic)
    float NearClip = 0.1f;         // world units in front of the camera
    // Moves the picture on the screen without turning the camera, in halves of the screen
    // (x right, y up): a lens shift, as a camera framing a map off its axis uses.
    glm::vec2 LensShift{0.0f};

    // The camera the game draws with (Unity's "main camera").
    bool IsMain = true;

    glm::ivec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::ivec2 size);
    float Aspect() const;  // width / height

    // World point to screen pixels; the third component is the depth in front of the camera
    // (negative behind it, where the pixel position means nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the camera through a screen pixel.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

private:
    glm::ivec2 _screenSize{720, 1280};
};

}  // namespace cf
