#include "app/content/GameContentLoader.h"

#include <set>
#include <system_error>

#include "app/content/BalanceTablesLoader.h"
#include "app/content/BotPaceLoader.h"
#include "app/content/CameraSettingsLoader.h"
#include "app/content/TimeSettingsLoader.h"
#include "app/content/ContentFiles.h"
#include "app/content/LevelContentChecks.h"
#include "engine/json/JsonFile.h"
#include "game/ai/EnemyTuningLoader.h"
#include "game/map/LevelTemplateLoader.h"
#include "game/map/LevelsCatalogLoader.h"

namespace cf {

namespace {

void Append(std::vector<std::string>& to, std::vector<std::string> problems) {
    for (std::string& problem : problems) to.push_back(std::move(problem));
}

// The level files the index names, each once, as the catalog loader resolves them.
std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& indexPath) {
    std::vector<std::filesystem::path> files;
    JsonLoadResult index = JsonFile::Load(indexPath);
    if (!index || !index.Document->is_object()) return files;
    const auto storages = index.Document->find("storages");
    if (storages == index.Document->end() || !storages->is_array()) return files;
    std::set<std::filesystem::path> seen;
    for (const auto& storage : *storages) {
        if (!storage.is_object() || !storage.contains("levels") || !storage["levels"].is_array()) continue;
        for (const auto& name : storage["levels"]) {
            if (!name.is_string()) continue;
            const std::filesystem::path path = indexPath.parent_path() / name.get<std::string>();
            std::error_code error;
            if (!std::filesystem::is_directory(path, error) && seen.insert(path).second) files.push_back(path);
        }
    }
    return files;
}

// The catalog has reported what is wrong inside each file; these are the checks across fields.
void CheckLevels(const std::filesystem::path& indexPath, const CameraSettings& camera, GameContentLoad& result) {
    for (const std::filesystem::path& file : LevelFiles(indexPath)) {
        LevelTemplateLoad load = LevelTemplateLoader::Load(file);
        if (!load) continue;
        Append(result.Problems, LevelContentChecks::Check(*load.Template, camera));
        Append(result.Warnings, LevelContentChecks::Warnings(*load.Template));
    }
}

}  // namespace

GameContentLoad GameContentLoader::Load(const std::filesystem::path& contentDir) {
    GameContentLoad result;
    GameContent& content = result.Content;

    const std::filesystem::path indexPath = contentDir / ContentFiles::LEVELS_INDEX;
    LevelsCatalog catalog = LevelsCatalogLoader::Load(indexPath);
    Append(result.Problems, std::move(catalog.Problems));
    content.Distributor = std::move(catalog.Distributor);
    content.LevelsData = std::move(catalog.LevelsData);
    content.Camera = CameraSettingsLoader::Load(contentDir / ContentFiles::CAMERA, result.Problems);
    CheckLevels(indexPath, content.Camera, result);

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
