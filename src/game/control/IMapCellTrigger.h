#pragma once

namespace cf {

class MapCell;

// What a cell hit area stands for: the cell the hit test reports when the area is hit.
class IMapCellTrigger {
public:
    virtual ~IMapCellTrigger() = default;

    // Null when the area belongs to no cell.
    virtual MapCell* Cell() const = 0;
};

}  // namespace cf
