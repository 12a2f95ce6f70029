#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "game/map/TeamID.h"

namespace cf {

class ShapePen;

// Paints a team's mark (TeamMark) on the battle: flat on a cell's plinth and on a stack's belly.
// The mark is a shade of what it lies on, so that it reads without shouting over the picture.
class TeamMarkPainter {
public:
    static constexpr float PLINTH_AHEAD = 0.6f;  // of the plinth top's radius, in front of its centre
    static constexpr float PLINTH_SIZE = 0.25f;  // the mark's radius, of the plinth top's
    static constexpr float BELLY_HEIGHT = 0.22f; // of the body's height, above its feet
    static constexpr float BELLY_SIZE = 0.1f;    // the mark's radius, of the body's height

    TeamMarkPainter() = delete;

    // `team`'s mark centred on `center`, `radii` pixels across each way; it resets the pen's frame.
    static void Paint(ShapePen& pen, TeamID team, glm::vec2 center, glm::vec2 radii, Color color);
    // The mark's colour on a surface of `under`: darker on light colours, lighter on dark ones.
    static Color On(Color under);
};

}  // namespace cf
