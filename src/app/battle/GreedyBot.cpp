/*
 * Asks one board look for a rescue, then a conquest, then a regrouping, and drags the first order
 * found.
 */
#include "app/battle/GreedyBot.h"

#include <optional>

#include "app/battle/BoardLook.h"
#include "app/battle/BotBoard.h"
#include "app/battle/BotFinger.h"
#include "engine/core/Time.h"

namespace cf {

void GreedyBot::Think(BotBoard& board) {
    if (board.Finger.IsBusy()) return;
    const double now = board.Clock.GameTime();
    if (now < _nextThink) return;
    // Set before looking, so a look that finds nothing also waits out the full interval.
    _nextThink = now + THINK_INTERVAL;

    const BoardLook look(board);
    std::optional<BotOrder> order = look.Rescue();
    if (!order) {
        std::vector<BotOrder> conquests = look.Conquests();
        if (!conquests.empty()) order = std::move(conquests.front());
    }
    if (!order) order = look.Regroup();
    if (order) board.Drag(*order);
}

}  // namespace cf
