#pragma once

namespace cf {

class LootFigure;
class ScreenProjector;
class ShapePen;
struct BattleDrawStyle;

// Paints a loot object standing on the ground where its object is, in the battle palette's
// loot colours: a chest of boards with a golden band and lock (its lid up once opened), a tied
// pouch, or a coin on its edge. The object's scale sizes it and its turn tilts it.
class LootPainter {
public:
    LootPainter() = delete;

    // World units of a loot at scale 1: its width and height.
    static constexpr float SIZE = 0.85f;

    static void Paint(ShapePen& pen, const ScreenProjector& projector, const LootFigure& figure,
                      const BattleDrawStyle& style);
};

}  // namespace cf
