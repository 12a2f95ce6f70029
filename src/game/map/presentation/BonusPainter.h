#pragma once

namespace cf {

class BonusFigure;
class ScreenProjector;
class ShapePen;
struct BattleDrawStyle;

// Paints a part of a bonus where its object is, in the battle palette's bonus colours: a round
// bomb with a burning fuse and, once it goes off, a burst; green arrows standing round a cell,
// turning with their object; the magic field rising from the cell; a green field on the ground
// under a boosted cell; a block of ice on a frozen cell; a drifting green cloud of poison.
class BonusPainter {
public:
    BonusPainter() = delete;

    static constexpr float BURST_SECONDS = 0.6f;  // how long a bomb's burst shows
    static constexpr float CLOUD_SECONDS = 3.0f;  // how long a poison cloud drifts

    // `now` is the game clock's time.
    static void Paint(ShapePen& pen, const ScreenProjector& projector, const BonusFigure& figure,
                      const BattleDrawStyle& style, double now);
    // Whether the figure lies flat on the ground (drawn under the stacks).
    static bool IsFlat(const BonusFigure& figure);
};

}  // namespace cf
