#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace cf {

class MapCellsContainer;
class UnitDispatcher;

// Decides when a level is won or lost. Silent until StartCheck; then checks at every owner
// change of any cell (and once per cell at once) and after every removal of a dead stack.
// A level is won when no cell and no live stack (dying ones count) belongs to an enemy team,
// and lost when the player has neither; neutral cells and stacks never matter. It may announce
// again on later checks; the consumer takes the first value.
//
// Lifetime: on the level's root; its subscriptions end with the level.
class LevelCompleteChecker : public Component {
public:
    LevelCompleteChecker(MapCellsContainer& cellsContainer, UnitDispatcher& unitDispatcher)
        : _cellsContainer(cellsContainer), _unitDispatcher(unitDispatcher) {}

    // Once per level; a second call does nothing.
    void StartCheck();
    // Checks now, as an owner change would. For a listener that starts listening while the
    // level runs: an announcement made before it listened is not kept. Silent before StartCheck.
    void Recheck();
    // true: the player won; false: the player lost.
    Observable<bool> LevelCompleted() const { return _levelCompleted.AsObservable(); }

    // The debug option that makes every check announce a loss (after a win, if also won).
    void SetFailOption(std::function<bool()> isFailSet) { _isFailSet = std::move(isFailSet); }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Check();

    MapCellsContainer& _cellsContainer;
    UnitDispatcher& _unitDispatcher;
    Subject<bool> _levelCompleted;
    std::function<bool()> _isFailSet;
    bool _checking = false;
};

}  // namespace cf
