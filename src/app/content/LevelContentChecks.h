#pragma once

#include <string>
#include <vector>

namespace cf {

struct LevelTemplate;

// The checks of a level that its loader leaves to the content validator, because they concern
// how the parts fit together rather than one field: every enemy team that owns a cell has
// enemy settings (and they read well), no two cells overlap, and no obstacle covers a cell's
// centre. Each problem names the template's file and the field.
class LevelContentChecks {
public:
    LevelContentChecks() = delete;

    static std::vector<std::string> Check(const LevelTemplate& level);
};

}  // namespace cf
