/*
 * Builds one level's enemy controller in a fixed order: the settings are read and their problems
 * logged, then the component is created from the entries that passed, and last it is registered
 * with the level.
 */
#include "game/ai/EnemiesAIPartsBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/EnemySettingsLoader.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplate.h"

namespace cf {

void EnemiesAIPartsBuilder::BuildParts(Level& level, const LevelTemplate& levelTemplate) {
    EnemySettingsLoad settings = EnemySettingsLoader::FromTemplate(levelTemplate);
    for (const std::string& problem : settings.Problems) Log::Error(problem);
    SceneObject& root = level.Owner();
    SceneObject& object = root.GetScene().CreateObject("EnemiesAI", &root);
    auto& enemiesAI = object.AddComponent<EnemiesAI>(_services, level.CellContainer(), std::move(settings.Enemies),
                                                     levelTemplate.Name);
    // The object tree keeps the component; the level gets a plain pointer.
    level.SetEnemiesAI(&enemiesAI);
}

}  // namespace cf
