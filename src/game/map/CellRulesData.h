#pragma once

#include <cstdint>

#include "framework/storage/SerializableDictionary.h"
#include "game/map/TeamID.h"

namespace cf {

// How the cells of one team grow in one level.
struct CellRulesData {
    float GrowthInterval = 1.0f;  // seconds of game time between two growth ticks
    std::int32_t GrowthPower = 1; // power added per tick
    std::int32_t MaxPower = 40;   // growth stops here; fights and merges may go beyond it
};

// The cell rules of a level, by team.
class TeamCellRuleDataDictionary : public SerializableDictionary<TeamID, CellRulesData> {};

}  // namespace cf
