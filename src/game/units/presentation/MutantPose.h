#pragma once

#include <glm/vec2.hpp>

namespace cf {

// How a body stands in one frame, in its own upright frame (x to the right of the picture, y up,
// one unit = the body's height).
struct MutantPose {
    glm::vec2 Offset{0.0f};      // of the whole body from its feet's rest point
    glm::vec2 Squash{1.0f};      // width and height factors
    float Tilt = 0.0f;           // radians, clockwise on the screen, about the feet
    float Look = 0.0f;           // -1 looking left .. 1 looking right
    bool EyesClosed = false;     // the happy squint of a jump or a dance
    glm::vec2 FootLift{0.0f};    // left and right foot, body heights
};

}  // namespace cf
