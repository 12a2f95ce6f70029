#pragma once

#include <cstdint>
#include <vector>

#include "game/map/presentation/CellMaterialData.h"

namespace cf {

// Which of the scheme's two palettes: the game's own, or the one chosen to stay apart for the
// common colour vision deficiencies (shown with the team markers).
enum class TeamPalette : std::uint8_t { Normal, Accessible };

// The per-team colours of cells, stacks and the balance bar: one scheme for the game, read from
// content (ColorsContentLoader), with its accessible palette beside it. Every team is expected
// to have an entry in both.
class CellsColorsScheme {
public:
    CellsColorsScheme() = default;
    explicit CellsColorsScheme(TeamMaterialsDictionary materials, TeamMaterialsDictionary accessible = {})
        : _materials(std::move(materials)), _accessible(std::move(accessible)) {}

    // The team's entry; a team without one is reported once and drawn in neutral grey (in the
    // accessible palette, a team without one keeps its normal colours).
    const CellMaterialData& GetData(TeamID team) const;
    const CellMaterialData& GetData(TeamID team, TeamPalette palette) const;
    bool HasData(TeamID team) const;
    const TeamMaterialsDictionary& Materials(TeamPalette palette) const {
        return palette == TeamPalette::Accessible ? _accessible : _materials;
    }

    // The linear blend from the team's minimum to its maximum power colour at
    // clamp01(power / MAX_CELL_UNIT_COUNT).
    static Color AreaColor(const CellMaterialData& data, int power);

    // The scheme the game ships with when no content could be read.
    static CellsColorsScheme Default();
    static TeamMaterialsDictionary DefaultAccessible();

private:
    TeamMaterialsDictionary _materials;
    TeamMaterialsDictionary _accessible;
    mutable std::vector<TeamID> _reported;
};

}  // namespace cf
