#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/CellRulesData.h"

namespace cf {

// The per-team cell rules of a level, on the level's root object. Lives with its level.
class MapCellsRules : public Component {
public:
    // The stack power at which a cell's area shows its full-power colour.
    static constexpr int MAX_CELL_UNIT_COUNT = 40;

    explicit MapCellsRules(TeamCellRuleDataDictionary rules) : _rules(std::move(rules)) {}

    // The rules of `team`. A team without rules is an authoring error (the loader refuses such
    // levels); it is reported once per team and gets rules under which a cell never grows.
    const CellRulesData& GetRules(TeamID team) const;

    const TeamCellRuleDataDictionary& Rules() const { return _rules; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MapCellsRules>(_rules); }

private:
    TeamCellRuleDataDictionary _rules;
    mutable std::vector<TeamID> _reported;  // teams already reported as missing
};

}  // namespace cf
