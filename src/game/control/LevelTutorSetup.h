#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/control/MapCellHandle.h"

namespace cf {

class MapCell;

// A level's scripted demonstration: the cells the hand presses, drags over and lets go on, in
// order. On the level's root object, made by LevelTutorSetupBuilder from the level file's
// "tutorial" list; a level without one has no demonstration. The cells are handles, so a
// setup read after its level was discarded finds none.
class LevelTutorSetup : public Component {
public:
    explicit LevelTutorSetup(std::vector<MapCell*> cells);

    // The demonstration cells in order; cells that are gone are left out.
    std::vector<MapCell*> TutorCells() const;

    // Part of one built level, never copied.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    std::vector<MapCellHandle> _cells;
};

}  // namespace cf
