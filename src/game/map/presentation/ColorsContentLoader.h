#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Color.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf {

// The battle's authored colours: the per-team scheme and the palette of everything else.
struct ColorsContent {
    CellsColorsScheme Scheme = CellsColorsScheme::Default();
    BattlePalette Palette;
};

// What was read, and every problem found ("colors.json: /teams/Player/maxPower: must be a
// colour written #RRGGBB or #RRGGBBAA"). A bad or missing value keeps the shipped colour, so the
// content always draws.
struct ColorsContentLoad {
    ColorsContent Content;
    std::vector<std::string> Problems;
};

// Reads content/colors.json: {"teams": {"<TeamID name>": {"base", "area", "unit", "minPower",
// "maxPower", "uiBar"}}, "accessibleTeams": {the same}, "battle": {<BattlePalette members in
// camelCase>}}. Every team must be there with every colour; "battle" members are optional, and
// so is "accessibleTeams" as a whole (the shipped one stands in). The accessible palette's team
// colours must stay ColorVision::MIN_TEAM_DIFFERENCE apart for every pair of teams under each
// common deficiency.
class ColorsContentLoader {
public:
    ColorsContentLoader() = delete;

    // The colours that tell a team on the map and the bar; the pale area tints are told by the
    // plinth's rim and the marks around them.
    static constexpr std::array<std::pair<std::string_view, Color CellMaterialData::*>, 4> TEAM_COLOURS{{
        {"base", &CellMaterialData::BaseMaterial},
        {"unit", &CellMaterialData::UnitMaterial},
        {"maxPower", &CellMaterialData::MaxPowerColor},
        {"uiBar", &CellMaterialData::UIBarColor},
    }};

    static ColorsContentLoad Load(const std::filesystem::path& path);
    static ColorsContentLoad Parse(std::string_view text, std::string_view name);
    static ColorsContentLoad FromJson(const nlohmann::json& document, std::string_view name);

    // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace cf
