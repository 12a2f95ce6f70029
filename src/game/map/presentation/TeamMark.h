#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "game/map/TeamID.h"

namespace cf {

// The shape a team carries beside its colour when the colour-vision markers are on, so that the
// teams tell apart by shape as well: the player a dot, the enemies a triangle, a square and a
// plus, the neutral cells a dash. Each shape is a few convex parts that do not overlap (a
// translucent mark shows no darker seams), in a box from -1 to 1 with y pointing down; the
// painters place and scale it.
class TeamMark {
public:
    TeamMark() = delete;

    // The convex parts of `team`'s shape; a value outside TeamID gets the neutral dash.
    static std::span<const std::span<const glm::vec2>> Parts(TeamID team);
};

}  // namespace cf
