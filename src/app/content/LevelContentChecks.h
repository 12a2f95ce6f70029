#pragma once

#include <string>
#include <vector>

#include "app/content/CameraSettings.h"

namespace cf {

struct LevelTemplate;

// The checks of a level that its loader leaves to the content validator, because they concern
// how the parts fit together rather than one field: every enemy team that owns a cell has
// enemy settings (and they read well), the camera shows every cell whole, no two cells overlap, no obstacle covers a cell's
// centre, and every cell can be reached from the player's first cell by a chain of free
// straight paths. Each problem names the template's file and the field.
class LevelContentChecks {
public:
    LevelContentChecks() = delete;

    static std::vector<std::string> Check(const LevelTemplate& level, const CameraSettings& camera);

    // What is allowed but most likely a slip: a level that is decided the moment play starts,
    // because no cell is the player's or no cell is an enemy's.
    static std::vector<std::string> Warnings(const LevelTemplate& level);
};

}  // namespace cf
