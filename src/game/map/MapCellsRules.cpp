#include "game/map/MapCellsRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {

namespace {

// Never grows: no power per tick, a cap of 0, and a period long enough not to matter.
constexpr CellRulesData NO_GROWTH{1.0e6f, 0, 0};

}  // namespace

const CellRulesData& MapCellsRules::GetRules(TeamID team) const {
    for (const auto& [key, value] : _rules.Entries())
        if (key == team) return value;
    if (std::find(_reported.begin(), _reported.end(), team) == _reported.end()) {
        _reported.push_back(team);
        Log::Errorf("MapCellsRules: the level has no cell rules for team {}; its cells do not grow",
                    TeamIDExtensions::Name(team));
    }
    return NO_GROWTH;
}

}  // namespace cf
