#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace cf {

class CellsColorsScheme;
class GrowthSpeedCustomer;
class IEnemiesAI;
class ILevelBonuses;
class LevelCompleteChecker;
class MapCellsContainer;
class MapCellsRules;
class MutantFactory;
class UnitDispatcher;
struct LevelTemplate;

// One built level: on the root of its object tree (root -> cells container -> cells; the units
// object with the factory, the dispatcher and, below it, the stacks). Bundles the map with its
// controllers and starts them.
//
// Lifetime: from LevelBulder::BuildLevel until the next build discards it. The enemy
// controller and the bonus schedule are components in the same tree, attached by the level's
// part builders; until they exist the level runs without them.
class Level : public Component {
public:
    Level(MapCellsContainer& cellsContainer, MapCellsRules& cellRules, cf::MutantFactory& mutantFactory,
          UnitDispatcher& mutantsDispatcher, LevelCompleteChecker& levelCompleteChecker,
          std::shared_ptr<const LevelTemplate> levelTemplate);

    void SetColorsScheme(const CellsColorsScheme* colorsScheme) { _colorsScheme = colorsScheme; }
    void SetEnemiesAI(IEnemiesAI* enemiesAI) { _enemiesAI = enemiesAI; }
    void SetLevelBonuses(ILevelBonuses* levelBonuses) { _levelBonuses = levelBonuses; }

    // Right after building: the dispatcher, then every cell in container order with its start
    // stack. Once; a second call is reported and ignored.
    void Init(GrowthSpeedCustomer& growthSpeedCustomer);

    // Starts play: the dispatcher's pass, every cell's growth, the enemy controller, the
    // completion check and the bonus schedule, in this order. Idempotent: when play resumes
    // after the restart menu, the second call finds the level running and does nothing, so
    // nothing runs twice and the growth timers keep their phase.
    void StartCounting();
    bool IsCounting() const { return _counting; }

    void PlayersDance();
    void ExecuteLevelTrait();

    MapCellsContainer& CellContainer() const { return _cellsContainer; }
    cf::MutantFactory& MutantFactory() const { return _mutantFactory; }
    UnitDispatcher& UnitsContainer() const { return _mutantsDispatcher; }
    MapCellsRules& CellRules() const { return _cellRules; }
    LevelCompleteChecker& CompleteChecker() const { return _levelCompleteChecker; }
    ILevelBonuses* LevelBonuses() const { return _levelBonuses; }
    IEnemiesAI* EnemiesAI() const { return _enemiesAI; }
    glm::vec3 CameraPositon() const;
    const LevelTemplate& Template() const { return *_template; }
    const CellsColorsScheme* ColorsScheme() const { return _colorsScheme; }

    // A built level is wired to its own parts; it is rebuilt from its template, not copied.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    const CellsColorsScheme* _colorsScheme = nullptr;
    cf::MutantFactory& _mutantFactory;
    UnitDispatcher& _mutantsDispatcher;
    MapCellsRules& _cellRules;
    MapCellsContainer& _cellsContainer;
    ILevelBonuses* _levelBonuses = nullptr;
    IEnemiesAI* _enemiesAI = nullptr;
    LevelCompleteChecker& _levelCompleteChecker;
    std::shared_ptr<const LevelTemplate> _template;
    bool _initialised = false;
    bool _counting = false;
};

}  // namespace cf
