#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ai/EnemyAIData.h"
#include "game/map/TeamID.h"

namespace cf {

struct LevelTemplate;

// A level's enemy settings read from its "enemies" section, and every problem found there.
// An entry with any problem is left out, so that team never moves (and the problem names
// the file and the field: "levels/level_03.json: /enemies/Enemy_1/minMaxAttackInterval: ...").
struct EnemySettingsLoad {
    EnemyAIDataDictionary Enemies;
    std::vector<std::string> Problems;
};

// Reads the per-team enemy settings in the format of docs/content.md ("Enemy settings").
class EnemySettingsLoader {
public:
    EnemySettingsLoader() = delete;

    // The template's authored entries, named after the template's file in messages.
    static EnemySettingsLoad FromTemplate(const LevelTemplate& levelTemplate);
    // One team's entry, found at /enemies/<team> of the file `name`; appends its problems.
    static bool ReadEntry(const nlohmann::json& entry, TeamID team, std::string_view name, EnemyAIData& out,
                          std::vector<std::string>& problems);
};

}  // namespace cf
