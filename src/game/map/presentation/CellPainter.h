#pragma once

#include <glm/vec3.hpp>

namespace cf {

class MapCellPresenter;
class ScreenProjector;
class ShapePen;
struct BattleDrawStyle;

// Draws a cell as a low round plinth on the ground: its soft shadow, the selection ring around
// it, the plinth in the owner's base colour and the area on top in its power tint.
class CellPainter {
public:
    static constexpr float PLINTH_HEIGHT = 0.2f;  // world units
    static constexpr float AREA_SHARE = 0.82f;    // the area's radius, of the cell's
    static constexpr float RING_INNER = 1.1f;     // of the cell's radius, at ring scale 1
    static constexpr float RING_OUTER = 1.3f;

    CellPainter() = delete;

    static void PaintShadow(ShapePen& pen, const ScreenProjector& projector, const glm::vec3& center, float radius,
                            const BattleDrawStyle& style);
    static void PaintCell(ShapePen& pen, const ScreenProjector& projector, const MapCellPresenter& cell,
                          const BattleDrawStyle& style);
};

}  // namespace cf
