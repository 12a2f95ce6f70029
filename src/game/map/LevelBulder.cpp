/*
 * Builds the object tree of the current level and discards the previous one. BuildLevel clears
 * first, finds the template for the stored level index and lets Build assemble the tree, run the
 * part builders and announce the result. NextLevel only moves the stored index, so the new level
 * appears with the next BuildLevel. The current level is held through a handle bound to its root's
 * lifetime.
 */
#include "game/map/LevelBulder.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/GameStorage.h"
#include "game/map/ILevelPartsBuilder.h"
#include "game/map/Level.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/MapCellsRules.h"
#include "game/units/MutantFactory.h"
#include "game/units/UnitDispatcher.h"

namespace cf {

namespace {

// Children first, as the scene tears a subtree down.
void EndLifetimes(SceneObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) EndLifetimes(object.GetChild(i));
    object.GetLifetime().End();
}

}  // namespace

LevelBulder::LevelBulder(SceneObject& parent, BattleServices services, const MutantFactoryConfig& mutants,
                         LevelsStorageDistributor levelsStorageDistributor, LevelsDataConfig levelsData,
                         GameStorage& gameStorage)
    : _parent(parent),
      _services(services),
      _mutants(mutants),
      _levelsStorageDistributor(std::move(levelsStorageDistributor)),
      _levelsData(std::move(levelsData)),
      _gameStorage(gameStorage) {}

// The tree hangs under the parent object and would not go away with the builder by itself.
LevelBulder::~LevelBulder() { ClearLevel(); }

int LevelBulder::StoredLevelIndex() const { return _gameStorage.LevelIndex.Value(); }

std::shared_ptr<const LevelTemplate> LevelBulder::CurrentTemplate() const {
    return _levelsStorageDistributor.CurrentStorage().GetLevel(StoredLevelIndex());
}

LevelData LevelBulder::CurrentLevelData() const { return _levelsData.GetData(StoredLevelIndex()); }

// The last index there can be stays where it is rather than wrap to the first level.
void LevelBulder::NextLevel() { _gameStorage.LevelIndex.SetValue(SaturatingAdd(StoredLevelIndex(), 1)); }

Level* LevelBulder::BuildLevel() {
    // Cleared before the template is looked up, so a failed lookup leaves no level at all rather
    // than the old one.
    ClearLevel();
    auto levelTemplate = CurrentTemplate();
    if (!levelTemplate) {
        Log::Errorf("LevelBulder: there is no level to build for level index {}", StoredLevelIndex());
        return nullptr;
    }
    return &Build(std::move(levelTemplate));
}

void LevelBulder::ClearLevel() {
    Level* level = _currentLevel.Get();
    if (!level) return;
    SceneObject& root = level->Owner();
    // Root and holder are looked up before the lifetimes end, because the level's handle is bound
    // to the root's lifetime.
    SceneObject* holder = root.Parent();
    EndLifetimes(root);
    // The holder's own life goes on until the flush, which finds it by it.
    if (holder) holder->Destroy();
    _currentLevel = {};
}

Level& LevelBulder::Build(std::shared_ptr<const LevelTemplate> levelTemplate) {
    Scene& scene = _parent.GetScene();
    // This reference stays valid after the pointer is moved into the Level component, which then
    // keeps the template alive; the part builders still read it after that.
    const LevelTemplate& authored = *levelTemplate;
    // The level lives under a holder of its own, which is what the scene destroys; so the
    // level's whole tree can be stopped at once while the holder waits for the flush.
    SceneObject& holder = scene.CreateObject("Level " + authored.Name, &_parent);
    SceneObject& root = scene.CreateObject("Level", &holder);
    auto& rules = root.AddComponent<MapCellsRules>(authored.Rules);

    SceneObject& cellsObject = scene.CreateObject("Cells", &root);
    auto& container = cellsObject.AddComponent<MapCellsContainer>();
    for (const CellTemplate& cell : authored.Cells) {
        SceneObject& cellObject = scene.CreateObject(cell.Name, &cellsObject);
        // The authored y is the world's z: a cell at (3, 5) stands at (3, 0, 5).
        cellObject.SetPosition({cell.Position.x, 0.0f, cell.Position.y});
        cellObject.AddComponent<MapCell>(_services, cell);
    }

    SceneObject& unitsObject = scene.CreateObject("Units", &root);
    // The factory comes before the dispatcher, which takes a reference to it. For the same reason
    // the checker and the level are added last, once the container and dispatcher exist.
    auto& factory = unitsObject.AddComponent<MutantFactory>(_mutants, _services);
    factory.SetPlayerSkin(_playerSkin);
    auto& dispatcher = unitsObject.AddComponent<UnitDispatcher>(factory, authored.MarchingSpeed, _services);

    auto& checker = root.AddComponent<LevelCompleteChecker>(container, dispatcher);
    auto& level = root.AddComponent<Level>(container, rules, factory, dispatcher, checker, std::move(levelTemplate));
    // Set before the part builders run, so they can already read the scheme from the level.
    // Level::Init is not called here and is left to whoever asked for the build.
    level.SetColorsScheme(_colorsScheme);
    for (ILevelPartsBuilder* partsBuilder : _partsBuilders) partsBuilder->BuildParts(level, authored);
    // Stored before the announcement, so a listener that comes back to the builder finds the new
    // level in place.
    _currentLevel = Handle<Level>(&level, root.GetLifetime());
    _levelBuilt.OnNext(&level);
    return level;
}

}  // namespace cf
