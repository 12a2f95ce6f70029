#pragma once

#include "engine/platform/Color.h"
#include "framework/storage/SerializableDictionary.h"
#include "game/map/TeamID.h"

namespace cf {

// How one team looks on the map. Materials are flat colours here: the shapes are drawn in them
// and shaded from them.
struct CellMaterialData {
    Color BaseMaterial;   // the cell's plinth
    Color AreaMaterial;   // the cell's area before its first tint
    Color UnitMaterial;   // the team's stack bodies
    Color MinPowerColor;  // the area at power 0
    Color MaxPowerColor;  // the area at MAX_CELL_UNIT_COUNT and above; also the capture burst
    Color UIBarColor;     // the team's segment of the balance bar
};

class TeamMaterialsDictionary : public SerializableDictionary<TeamID, CellMaterialData> {};

}  // namespace cf
