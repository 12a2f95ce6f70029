#pragma once

#include <string>

#include "game/map/TeamID.h"

namespace cf {

class MapCell;

// Writing cells into the colour-coded debug log lines of the player's and the enemies' orders.
class LoggerHelper {
public:
    LoggerHelper() = delete;

    // "<color=blue>'CELL_3'</color>": the owner's colour and the cell object's name upper-cased.
    static std::string ColorizeCell(const MapCell& cell);
    // "grey", "blue", "brown", "#7a6325", "teal" for None, Player, Enemy_1..3; empty otherwise.
    static std::string TeamColor(TeamID team);
};

}  // namespace cf
