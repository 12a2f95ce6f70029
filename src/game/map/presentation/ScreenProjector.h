#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace cf {

class Camera;

// A horizontal circle of the world as it looks on the screen: the axis-aligned ellipse that
// fits its nearest, farthest and side points. Exact enough for the small cells of a map.
struct ScreenEllipse {
    glm::vec2 Center{0.0f};  // output pixels
    glm::vec2 Radii{0.0f};   // output pixels
    float Depth = 0.0f;      // of the circle's centre, in front of the camera
};

// Projects the world through the main camera onto the picture being drawn, whose size may
// differ from the camera's screen (an off-screen image, a scaled window). One per frame; the
// camera must outlive it.
class ScreenProjector {
public:
    ScreenProjector(const Camera& camera, glm::ivec2 outputSize);

    const Camera& GetCamera() const { return _camera; }
    glm::vec2 OutputSize() const { return _outputSize; }

    // Output pixels (x, y) and the depth in front of the camera (z; negative behind it).
    glm::vec3 Project(const glm::vec3& world) const;
    // Pixels per world unit across the screen at `world`: the scale of a billboard there.
    float PixelsPerUnit(const glm::vec3& world) const;
    // A point of something standing upright, as billboards show it: the ground point under it,
    // raised by its height at the billboard's scale (the tilted camera would squash the height).
    glm::vec3 ProjectUpright(const glm::vec3& world) const;
    ScreenEllipse GroundCircle(const glm::vec3& center, float radius) const;
    // Output pixels to the camera's own screen pixels (where input positions live) and back.
    glm::vec2 ToCameraScreen(glm::vec2 output) const { return output / _toOutput; }
    glm::vec2 ToOutput(glm::vec2 cameraScreen) const { return cameraScreen * _toOutput; }
    // The horizontal directions of the view on the ground: away from the camera and to its right.
    glm::vec3 GroundForward() const { return _groundForward; }
    glm::vec3 GroundRight() const { return _groundRight; }

private:
    const Camera& _camera;
    glm::vec2 _outputSize;
    glm::vec2 _toOutput;
    glm::vec3 _right;
    glm::vec3 _groundForward;
    glm::vec3 _groundRight;
};

}  // namespace cf
