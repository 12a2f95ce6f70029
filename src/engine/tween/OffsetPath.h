#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace cf {

class Random;

// A run of offsets from a rest value, reached one after the other: points[i] at ends[i]
// seconds. It starts at zero offset and its last point is zero, so a punch or shake built on it
// ends exactly at rest. Each segment is eased on its own.
struct OffsetPath {
    std::vector<glm::vec3> points;
    std::vector<double> ends;  // ascending; the last equals the duration
};

// A punch: out by `punch`, back past rest by up to `elasticity` of it (0..1), and so on,
// weaker each time; vibrato × duration segments (at least 2), each longer than the last.
OffsetPath MakePunchPath(const glm::vec3& punch, double duration, int vibrato, float elasticity);

// A shake: offsets in random directions of up to `strength`, each roughly opposite the last,
// turned by up to `randomness` degrees; vibrato × duration segments (at least 2). With
// `fadeOut` the offsets shrink to zero and the segments lengthen. `perAxis` limits each axis
// to its own strength component; otherwise strength.x is the size in every direction.
OffsetPath MakeShakePath(double duration, const glm::vec3& strength, bool perAxis, int vibrato, float randomness,
                         bool fadeOut, Random& random);

}  // namespace cf
