#pragma once

// The orders the battle benchmarks give to keep a field busy.

#include <glm/geometric.hpp>

#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamID.h"
#include "game/units/MutantUnit.h"

namespace cf {

// The team's strongest defending cell attacks the nearest cell of another team.
inline void OrderStrongest(Level& level, TeamID team) {
    MapCell* strongest = nullptr;
    for (MapCell* cell : level.CellContainer().Cells()) {
        const MutantUnit* unit = cell->CurrentUnit().Value();
        if (cell->Owner().Value() != team || !unit || unit->State() != UnitState::Defend) continue;
        if (!strongest || unit->Power.Value() > strongest->CurrentUnit().Value()->Power.Value()) strongest = cell;
    }
    if (!strongest) return;
    MapCell* nearest = nullptr;
    float best = 0.0f;
    for (MapCell* cell : level.CellContainer().Cells()) {
        if (cell->Owner().Value() == team) continue;
        const float distance = glm::distance(cell->Position(), strongest->Position());
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    if (nearest) strongest->Attack(*nearest);
}

}  // namespace cf
