#pragma once

namespace cf {

class CellsColorsScheme;
class MapCell;

// The view of a cell: a component on the cell's object that MapCell::Init hands the cell to,
// before the cell makes its first stack. It follows the cell's observable state on its own.
class IMapCellPresenter {
public:
    virtual ~IMapCellPresenter() = default;

    // `colorsScheme` may be null (no presentation attached).
    virtual void Init(const CellsColorsScheme* colorsScheme, MapCell& cell) = 0;
};

}  // namespace cf
