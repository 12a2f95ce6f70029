#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace cf {

class Camera;
class Level;

// The main menu's view of the level: the camera drawn back from its play position (along its
// own view axis) and shifted along its own up axis so that the whole level, every cell with the
// stack and label standing on it, fits across the screen and between two screen rows (the
// heads-up display above, the menu's bars below), centred between them. It is never drawn
// closer than the play view, so a tall screen only shifts it.
class MenuCameraFraming {
public:
    MenuCameraFraming() = delete;

    static constexpr float STANDING_HEIGHT = 2.3f;  // world units: a stack and its label above a cell
    static constexpr float DISC_MARGIN = 1.15f;     // of a cell's hit radius: its plinth's edge
    static constexpr float MARGIN = 12.0f;          // pixels kept clear at both rows

    // What lies on the level that must be seen: the edges of every cell's plinth and the top of
    // what stands on it.
    static std::vector<glm::vec3> Extent(const Level& level);

    // The camera's local position (in its rig) that frames `points` between the screen rows
    // `top` and `bottom` (pixels, y down), for a camera whose local position is zero now.
    static glm::vec3 LocalOffset(Camera& camera, std::span<const glm::vec3> points, float top, float bottom);
};

}  // namespace cf
