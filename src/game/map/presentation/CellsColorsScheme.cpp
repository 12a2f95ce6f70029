#include "game/map/presentation/CellsColorsScheme.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/map/MapCellsRules.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/ColorBlend.h"

namespace cf {

namespace {

CellMaterialData Team(std::uint32_t base, std::uint32_t area, std::uint32_t unit, std::uint32_t minPower,
                      std::uint32_t maxPower, std::uint32_t bar) {
    return {Color::FromHex(base), Color::FromHex(area),     Color::FromHex(unit),
            Color::FromHex(minPower), Color::FromHex(maxPower), Color::FromHex(bar)};
}

const CellMaterialData& Neutral() {
    static const CellMaterialData neutral = Team(0x8C91A6, 0xCDD0DA, 0xB3B7C6, 0xD9DCE4, 0xA8ADBF, 0xB3B7C6);
    return neutral;
}

}  // namespace

const CellMaterialData& CellsColorsScheme::GetData(TeamID team) const {
    for (const auto& [key, data] : _materials.Entries())
        if (key == team) return data;
    if (std::find(_reported.begin(), _reported.end(), team) == _reported.end()) {
        _reported.push_back(team);
        Log::Errorf("CellsColorsScheme: no colours for team {}; it is drawn in grey", TeamIDExtensions::Name(team));
    }
    return Neutral();
}

bool CellsColorsScheme::HasData(TeamID team) const {
    CellMaterialData ignored;
    return _materials.TryGetValue(team, ignored);
}

Color CellsColorsScheme::AreaColor(const CellMaterialData& data, int power) {
    const float t = static_cast<float>(power) / static_cast<float>(MapCellsRules::MAX_CELL_UNIT_COUNT);
    return ColorBlend::Lerp(data.MinPowerColor, data.MaxPowerColor, t);
}

CellsColorsScheme CellsColorsScheme::Default() {
    TeamMaterialsDictionary materials;
    materials.Set(TeamID::None, Neutral());
    materials.Set(TeamID::Player, Team(0x2F6BD8, 0x9CC3FF, 0x4A8DFF, 0xB9D5FF, 0x3B82F6, 0x4A8DFF));
    materials.Set(TeamID::Enemy_1, Team(0xC8323F, 0xFFAAB0, 0xF2545B, 0xFFC4C7, 0xEF4451, 0xF2545B));
    materials.Set(TeamID::Enemy_2, Team(0xD98A0B, 0xFFD98C, 0xFFB020, 0xFFE3A8, 0xF59E0B, 0xFFB020));
    materials.Set(TeamID::Enemy_3, Team(0x7A3FD1, 0xD2B8FF, 0x9B6BFF, 0xDCCBFF, 0x8B5CF6, 0x9B6BFF));
    return CellsColorsScheme(std::move(materials));
}

}  // namespace cf
