/*
 * Finds a team's colours and blends its area tint by power. A lookup always yields an entry: the
 * accessible palette falls back to the normal one, and that to a shared grey. Lookups return
 * references, so the scheme must outlive whoever holds one.
 */
#include "game/map/presentation/CellsColorsScheme.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/map/MapCellsRules.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/ColorBlend.h"

namespace cf {

namespace {

// The order must match the fields of CellMaterialData, which are filled by position; as all are
// colours, a swap would still compile.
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
    // Lookups can be frequent, so each missing team is remembered and logged once. This writes to
    // a mutable member inside a const method, so simultaneous lookups from several threads are not
    // protected.
    if (std::find(_reported.begin(), _reported.end(), team) == _reported.end()) {
        _reported.push_back(team);
        Log::Errorf("CellsColorsScheme: no colours for team {}; it is drawn in grey", TeamIDExtensions::Name(team));
    }
    return Neutral();
}

const CellMaterialData& CellsColorsScheme::GetData(TeamID team, TeamPalette palette) const {
    if (palette == TeamPalette::Accessible) {
        for (const auto& [key, data] : _accessible.Entries())
            if (key == team) return data;
    }
    return GetData(team);
}

bool CellsColorsScheme::HasData(TeamID team) const {
    CellMaterialData ignored;
    // Looks in the normal palette only, and unlike GetData reports nothing.
    return _materials.TryGetValue(team, ignored);
}

Color CellsColorsScheme::AreaColor(const CellMaterialData& data, int power) {
    const float t = static_cast<float>(power) / static_cast<float>(MapCellsRules::MAX_CELL_UNIT_COUNT);
    // Lerp clamps t, so power beyond the maximum keeps the full colour. At half the maximum, the
    // default player's red channel goes from 185 towards 59 and lands on 122.
    return ColorBlend::Lerp(data.MinPowerColor, data.MaxPowerColor, t);
}

CellsColorsScheme CellsColorsScheme::Default() {
    TeamMaterialsDictionary materials;
    // Giving None its own entry lets unowned cells use the grey without being reported as missing.
    materials.Set(TeamID::None, Neutral());
    materials.Set(TeamID::Player, Team(0x2F6BD8, 0x9CC3FF, 0x4A8DFF, 0xB9D5FF, 0x3B82F6, 0x4A8DFF));
    materials.Set(TeamID::Enemy_1, Team(0xC8323F, 0xFFAAB0, 0xF2545B, 0xFFC4C7, 0xEF4451, 0xF2545B));
    materials.Set(TeamID::Enemy_2, Team(0xD98A0B, 0xFFD98C, 0xFFB020, 0xFFE3A8, 0xF59E0B, 0xFFB020));
    materials.Set(TeamID::Enemy_3, Team(0x7A3FD1, 0xD2B8FF, 0x9B6BFF, 0xDCCBFF, 0x8B5CF6, 0x9B6BFF));
    return CellsColorsScheme(std::move(materials), DefaultAccessible());
}

// Blue, vermilion, yellow and wine: apart in lightness as well as hue, which every common
// deficiency keeps; the neutral grey sits between them in lightness.
TeamMaterialsDictionary CellsColorsScheme::DefaultAccessible() {
    TeamMaterialsDictionary materials;
    // The same five teams as in Default are set, so none of them falls back to its normal colours.
    materials.Set(TeamID::None, Team(0x80838B, 0xD4D6DA, 0xA0A4AE, 0xE2E3E6, 0x9396A0, 0xA0A4AE));
    materials.Set(TeamID::Player, Team(0x194CAC, 0x9AB7ED, 0x2060D8, 0xBCCFF3, 0x1D58C6, 0x2060D8));
    materials.Set(TeamID::Enemy_1, Team(0xAA4B00, 0xECB68C, 0xD55E00, 0xF2CEB2, 0xC35600, 0xD55E00));
    materials.Set(TeamID::Enemy_2, Team(0xC0B634, 0xF8F2A9, 0xF0E442, 0xFAF6C6, 0xDCD13C, 0xF0E442));
    materials.Set(TeamID::Enemy_3, Team(0x551832, 0xBC9AA8, 0x6B1F3F, 0xD2BBC5, 0x621C39, 0x6B1F3F));
    return materials;
}

}  // namespace cf
