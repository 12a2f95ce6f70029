#pragma once

namespace cf {

class CellArrow;
class ScreenProjector;
class ShapePen;
struct BattleDrawStyle;

// Draws an attack arrow flat on the ground: a soft shadow, a broad shaft and a head, white when
// the path is free; red with a broken shaft when it is blocked.
class ArrowPainter {
public:
    static constexpr float SHAFT_WIDTH = 0.3f;  // world units
    static constexpr float HEAD_WIDTH = 0.85f;
    static constexpr float DASH = 0.32f;        // world units of a blocked arrow's dash
    static constexpr float GAP = 0.2f;

    ArrowPainter() = delete;

    static void Paint(ShapePen& pen, const ScreenProjector& projector, const CellArrow& arrow,
                      const BattleDrawStyle& style);
};

}  // namespace cf
