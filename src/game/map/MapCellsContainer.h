#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace cf {

class MapCell;

// The object under which a level's cells lie. Cells() is the order of every walk over all
// cells: the authored hierarchy order, depth first.
class MapCellsContainer : public Component {
public:
    // Collected on first use and kept; cells are not added or removed during a level.
    const std::vector<MapCell*>& Cells() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MapCellsContainer>(); }

private:
    mutable std::vector<MapCell*> _cells;
    mutable bool _collected = false;
};

}  // namespace cf
