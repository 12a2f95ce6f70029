#pragma once

#include "game/flow/states/LevelEndState.h"

namespace cf {

class MapCell;

// The first step after a won or lost level: the player's remaining units turn into coins. Each
// player cell stops growing, its stack drains to zero over DRAIN_SECONDS of game time while as
// many coins fly from it to the counter; DRAIN_SECONDS of real time after the level ended the
// coins are added, "get_coin" plays and the chain goes on.
class LevelendCoinsState final : public LevelEndState<LevelendCoinsState> {
public:
    static constexpr float DRAIN_SECONDS = 1.5f;  // the drain, and the real-time wait before going on

    bool IsLevelCompleted() const { return Flag(); }

protected:
    void OnEnter() override;

private:
    // Drains the cell's stack into flying coins and returns its power.
    int DrainCell(MapCell& cell);
};

}  // namespace cf
