#pragma once

#include <cstddef>
#include <vector>

#include "game/control/presentation/CellArrow.h"

namespace cf {

// The arrows, all made up front and reused: no arrow is made during play. More attackers than
// arrows share the last one.
class ArrowsContainer {
public:
    ArrowsContainer(int arrowsCapacity, float topArrowRadius, float alphaDistance, float maxAlpha);

    // The arrow at clamp(index, 0, ArrowsCount - 1).
    CellArrow& GetArrow(int index);
    const std::vector<CellArrow>& Arrows() const { return _arrows; }
    int ArrowsCount() const { return static_cast<int>(_arrows.size()); }
    void HideAll();

private:
    std::vector<CellArrow> _arrows;
};

}  // namespace cf
