#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace cf {

class Level;

// What of a level the player must see: every cell's base all round (with its ring and shadow)
// and the room above it that a big stack and its power label take. For the camera's framing.
class LevelViewBounds {
public:
    static constexpr float BASE_SHARE = 1.15f;      // of a cell's hit radius: the ring and shadow
    static constexpr float STANDING_HEIGHT = 2.4f;  // world units: a big stack's head and its label

    LevelViewBounds() = delete;

    static std::vector<glm::vec3> Of(const Level& level);
};

}  // namespace cf
