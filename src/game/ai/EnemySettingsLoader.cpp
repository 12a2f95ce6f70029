/*
 * Turns the authored enemy entries of a level template into checked settings per team. A rejected
 * entry does not end the loop, so one load gathers the problems of all teams in a single list.
 */
#include "game/ai/EnemySettingsLoader.h"

#include "game/ai/EnemyContentReader.h"
#include "game/map/LevelTemplate.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {

bool EnemySettingsLoader::ReadEntry(const nlohmann::json& entry, TeamID team, std::string_view name,
                                    EnemyAIData& out, std::vector<std::string>& problems) {
    EnemyContentReader reader(name, problems);
    const JsonPointer at = JsonPointer() / "enemies" / TeamIDExtensions::Name(team);
    if (!reader.IsObject(entry, at)) return false;
    reader.CheckKnown(entry, at, {"minMaxAttackInterval", "allowedAttackPlayerTurn"});
    // Filled locally and copied to `out` only at the end, so a rejected entry leaves the caller's
    // value untouched.
    EnemyAIData data;
    reader.ReadSeconds(entry, "minMaxAttackInterval", data.MinMaxAttackInterval, at);
    if (reader.Read(entry, "allowedAttackPlayerTurn", data.AllowedAttackPlayerTurn, at) &&
        data.AllowedAttackPlayerTurn < 0)
        reader.Problem(at / "allowedAttackPlayerTurn", "must be 0 or more");
    // Tested after both fields were read, so a bad interval does not hide a bad turn number.
    if (reader.ProblemCount() > 0) return false;
    out = data;
    return true;
}

EnemySettingsLoad EnemySettingsLoader::FromTemplate(const LevelTemplate& levelTemplate) {
    EnemySettingsLoad result;
    for (const auto& [team, entry] : levelTemplate.Enemies.Entries()) {
        EnemyAIData data;
        if (ReadEntry(entry, team, levelTemplate.File, data, result.Problems)) result.Enemies.Set(team, data);
    }
    return result;
}

}  // namespace cf
