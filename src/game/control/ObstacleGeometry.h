#pragma once

#include <glm/vec2.hpp>

namespace cf {

struct ObstacleTemplate;

// Whether the straight segment from `from` to `to` on the ground (world x, z) touches
// `obstacle`; touching an edge counts. A wall is the rectangle around its centre line,
// Thickness wide, with flat ends at From and To (a wall of thickness 0 is that line); a box is
// its rectangle turned by Rotation degrees about world up, as a scene object would be.
bool SegmentHitsObstacle(glm::vec2 from, glm::vec2 to, const ObstacleTemplate& obstacle);

}  // namespace cf
