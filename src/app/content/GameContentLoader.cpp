/*
 * Assembles the game's data by running one loader per file and collecting their problems in a
 * single list. Some loaders append to that list themselves, others return their own, which is
 * merged in. Nothing stops at a problem, so the result is always filled as far as possible and its
 * validity has to be asked for separately. The camera is read ahead of the level checks because
 * they depend on it.
 */
#include "app/content/GameContentLoader.h"

#include <memory>

#include "app/content/BalanceTablesLoader.h"
#include "app/content/BotPaceLoader.h"
#include "app/content/CameraSettingsLoader.h"
#include "app/content/TimeSettingsLoader.h"
#include "app/content/ContentFiles.h"
#include "app/content/LevelContentChecks.h"
#include "game/ai/EnemyTuningLoader.h"
#include "game/map/LevelsCatalogLoader.h"

namespace cf {

namespace {

// Takes the source by value so its strings can be moved; callers pass a temporary or std::move a
// list they no longer need.
void Append(std::vector<std::string>& to, std::vector<std::string> problems) {
    for (std::string& problem : problems) to.push_back(std::move(problem));
}

// The catalog has reported what is wrong inside each file; these are the checks across fields.
void CheckLevels(const LevelsCatalog& catalog, const CameraSettings& camera, GameContentLoad& result) {
    for (const std::shared_ptr<const LevelTemplate>& level : catalog.Templates) {
        Append(result.Problems, LevelContentChecks::Check(*level, camera));
        Append(result.Warnings, LevelContentChecks::Warnings(*level));
    }
}

}  // namespace

GameContentLoad GameContentLoader::Load(const std::filesystem::path& contentDir) {
    GameContentLoad result;
    GameContent& content = result.Content;

    const std::filesystem::path indexPath = contentDir / ContentFiles::LEVELS_INDEX;
    LevelsCatalog catalog = LevelsCatalogLoader::Load(indexPath);
    Append(result.Problems, std::move(catalog.Problems));
    // If this file is bad, the built-in field of view comes back, and the levels are checked for
    // visibility against that.
    content.Camera = CameraSettingsLoader::Load(contentDir / ContentFiles::CAMERA, result.Problems);
    CheckLevels(catalog, content.Camera, result);
    // Moved out only after the level checks, while the catalog is still whole apart from its
    // problem list.
    content.Distributor = std::move(catalog.Distributor);
    content.LevelsData = std::move(catalog.LevelsData);

    content.Upgrades = BalanceTablesLoader::LoadUpgrades(contentDir / ContentFiles::UPGRADES, result.Problems);
    content.RestartFactors =
        BalanceTablesLoader::LoadRestartFactors(contentDir / ContentFiles::RESTART_FACTORS, result.Problems);

    EnemyTuningLoad tuning = EnemyTuningLoader::Load(contentDir / ContentFiles::ENEMY_TUNING);
    Append(result.Problems, std::move(tuning.Problems));
    content.Enemy = tuning.Tuning;
    content.Time = TimeSettingsLoader::Load(contentDir / ContentFiles::TIME, result.Problems);
    content.Bots = BotPaceLoader::Load(contentDir / ContentFiles::BOTS, result.Problems);
    return result;
}

}  // namespace cf
