#pragma once

#include "app/battle/IPlayerBot.h"

namespace cf {

// Plays like an eager beginner who watches the board. Every THINK_INTERVAL seconds of game time
// it gives at most one order, the first of:
// - rescue: an own cell that marching enemy stacks would take gets help from the nearest own
//   cells that can reach it in time;
// - conquest: the nearest own stacks that together beat a cell they can reach on a free path
//   attack it, choosing the cell that is cheapest for what it is worth (an enemy cell is worth
//   more than a neutral one, and loot not yet found adds to either; a far or strong cell costs
//   more);
// - regroup: a stack that has stopped growing moves to the own cell nearest the enemy.
// Its orders are drags on the screen from the attackers over each other to the target.
class GreedyBot final : public IPlayerBot {
public:
    static constexpr double THINK_INTERVAL = 1.0;  // seconds of game time between two looks, about a person's pace

    void Think(BotBoard& board) override;

private:
    double _nextThink = 0.0;
};

}  // namespace cf
