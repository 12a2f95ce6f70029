/*
 * Formats a cell for the debug log by wrapping its upper-cased name in a colour tag chosen from
 * its owner.
 */
#include "game/map/LoggerHelper.h"

#include "game/map/MapCellReads.h"

namespace cf {

std::string LoggerHelper::TeamColor(TeamID team) {
    switch (team) {
        case TeamID::None: return "grey";
        case TeamID::Player: return "blue";
        case TeamID::Enemy_1: return "brown";
        case TeamID::Enemy_2: return "#7a6325";
        case TeamID::Enemy_3: return "teal";
    }
    // Reached only by a value the enum does not name; the tag then reads "<color=>".
    return "";
}

std::string LoggerHelper::ColorizeCell(const MapCell& cell) {
    std::string name = MapCellReads::Name(cell);
    // Works on a copy, so the object keeps its name; only a to z change, as in "cell_3" to
    // "CELL_3".
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return "<color=" + TeamColor(MapCellReads::Owner(cell).Value()) + ">'" + name + "'</color>";
}

}  // namespace cf
