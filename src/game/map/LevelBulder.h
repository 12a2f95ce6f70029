#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/map/LevelData.h"
#include "game/map/LevelsDataConfig.h"
#include "game/map/LevelsStorageDistributor.h"
#include "game/units/BattleServices.h"

namespace cf {

class CellsColorsScheme;
class GameStorage;
class ILevelPartsBuilder;
class IPlayerSkinSource;
class Level;
class MutantFactoryConfig;
class SceneObject;
struct LevelTemplate;

// Chooses, builds and discards levels. The level for the stored level index is built afresh
// from its template for every attempt, so nothing of an attempt survives but saved values. Each
// level is a tree under a holder object below the builder's parent: holder -> level root (Level,
// rules, completion check) -> cells container -> cells, and level root -> units (factory,
// dispatcher) -> stacks.
//
// Lifetime: one for the game. The parent object, the services, the stack templates, the
// storage, the colour scheme, the skin source and the part builders must outlive it. Discarding
// a level stops it at once: everything tied to its objects (the dispatcher's pass, growth
// timers, stack animations, subscriptions) ends in the call, and the objects themselves go at
// the end of the frame.
class LevelBulder {
public:
    LevelBulder(SceneObject& parent, BattleServices services, const MutantFactoryConfig& mutants,
                LevelsStorageDistributor levelsStorageDistributor, LevelsDataConfig levelsData,
                GameStorage& gameStorage);
    LevelBulder(const LevelBulder&) = delete;
    LevelBulder& operator=(const LevelBulder&) = delete;
    ~LevelBulder();

    void AddPartsBuilder(ILevelPartsBuilder& partsBuilder) { _partsBuilders.push_back(&partsBuilder); }
    void SetColorsScheme(const CellsColorsScheme* colorsScheme) { _colorsScheme = colorsScheme; }
    void SetPlayerSkin(const IPlayerSkinSource* playerSkin) { _playerSkin = playerSkin; }

    // Discards the current level and builds the one for the stored level index; null (reported)
    // when there is no template to build.
    Level* BuildLevel();
    void ClearLevel();
    // The stored level index goes up by one (saved at once).
    void NextLevel();

    // Every level built, never null, once its part builders are done and it is CurrentLevel(),
    // before Init. Valid until it is discarded.
    Observable<Level*> LevelBuilt() const { return _levelBuilt.AsObservable(); }

    // The built level; null before the first build and once it is discarded.
    Level* CurrentLevel() const { return _currentLevel.Get(); }
    // The template for the stored level index.
    std::shared_ptr<const LevelTemplate> CurrentTemplate() const;
    // The reward entry for the stored level index.
    LevelData CurrentLevelData() const;
    const LevelsStorageDistributor& Distributor() const { return _levelsStorageDistributor; }

private:
    Level& Build(std::shared_ptr<const LevelTemplate> levelTemplate);
    int StoredLevelIndex() const;

    SceneObject& _parent;
    BattleServices _services;
    const MutantFactoryConfig& _mutants;
    LevelsStorageDistributor _levelsStorageDistributor;
    LevelsDataConfig _levelsData;
    GameStorage& _gameStorage;
    const CellsColorsScheme* _colorsScheme = nullptr;
    const IPlayerSkinSource* _playerSkin = nullptr;
    std::vector<ILevelPartsBuilder*> _partsBuilders;
    Handle<Level> _currentLevel;
    Subject<Level*> _levelBuilt;
};

}  // namespace cf
