#pragma once

#include <vector>

#include "game/map/presentation/CellMaterialData.h"

namespace cf {

// The per-team colours of cells, stacks and the balance bar: one scheme for the game, read from
// content (ColorsContentLoader). Every team is expected to have an entry.
class CellsColorsScheme {
public:
    CellsColorsScheme() = default;
    explicit CellsColorsScheme(TeamMaterialsDictionary materials) : _materials(std::move(materials)) {}

    // The team's entry; a team without one is reported once and drawn in neutral grey.
    const CellMaterialData& GetData(TeamID team) const;
    bool HasData(TeamID team) const;

    // The linear blend from the team's minimum to its maximum power colour at
    // clamp01(power / MAX_CELL_UNIT_COUNT).
    static Color AreaColor(const CellMaterialData& data, int power);

    // The scheme the game ships with when no content could be read.
    static CellsColorsScheme Default();

private:
    TeamMaterialsDictionary _materials;
    mutable std::vector<TeamID> _reported;
};

}  // namespace cf
