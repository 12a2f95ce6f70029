/*
 * Brings a built level to life in two steps that each take effect once: Init prepares the factory,
 * dispatcher and cells, and StartCounting sets them running. Two flags enforce that order and turn
 * repeats away. The remaining methods pass requests on to the dispatcher, the bonus schedule or
 * the template.
 */
#include "game/map/Level.h"

#include "engine/core/Log.h"
#include "game/map/IEnemiesAI.h"
#include "game/map/ILevelBonuses.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/MapCellsRules.h"
#include "game/units/MutantFactory.h"
#include "game/units/UnitDispatcher.h"

namespace cf {

Level::Level(MapCellsContainer& cellsContainer, MapCellsRules& cellRules, cf::MutantFactory& mutantFactory,
             UnitDispatcher& mutantsDispatcher, LevelCompleteChecker& levelCompleteChecker,
             std::shared_ptr<const LevelTemplate> levelTemplate)
    : _mutantFactory(mutantFactory),
      _mutantsDispatcher(mutantsDispatcher),
      _cellRules(cellRules),
      _cellsContainer(cellsContainer),
      _levelCompleteChecker(levelCompleteChecker),
      _template(std::move(levelTemplate)) {}

void Level::Init(GrowthSpeedCustomer& growthSpeedCustomer) {
    if (_initialised) {
        Log::Error("Level::Init called twice on one level; ignored");
        return;
    }
    _initialised = true;
    // The factory gets the scheme before any cell is initialised, because cells make their first
    // stacks during their Init. SetColorsScheme therefore has to come before this; afterwards it
    // changes only the level's own field.
    _mutantFactory.SetColorsScheme(_colorsScheme);
    _mutantsDispatcher.Init();
    for (MapCell* cell : _cellsContainer.Cells()) cell->Init(_colorsScheme, _mutantFactory, _cellRules, growthSpeedCustomer);
}

void Level::StartCounting() {
    if (_counting) return;
    // An early call leaves the counting flag unset, so StartCounting still works once Init has
    // run.
    if (!_initialised) {
        Log::Error("Level::StartCounting before Level::Init; ignored");
        return;
    }
    _counting = true;
    _mutantsDispatcher.StartControll();
    for (MapCell* cell : _cellsContainer.Cells()) cell->StartCount();
    if (_enemiesAI) _enemiesAI->StartControll();
    _levelCompleteChecker.StartCheck();
    if (_levelBonuses) _levelBonuses->StartCount();
}

void Level::PlayersDance() { _mutantsDispatcher.PlayersDance(); }

void Level::ExecuteLevelTrait() {
    if (_levelBonuses) _levelBonuses->ActivateTrait();
}

glm::vec3 Level::CameraPositon() const { return _template->CameraPosition; }

}  // namespace cf
