#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frontend/hud/HudSettings.h"

namespace cf {

// What was read, and every problem found ("hud.json: /loader/loadingTimeout: must be a number
// above 0"). A bad or missing value keeps its shipped default, so the interface always works.
struct HudContentLoad {
    HudSettings Settings;
    std::vector<std::string> Problems;
};

// Reads content/hud.json. Every section and member is optional; members that the game does not
// know are reported, so a misspelt name does not go unnoticed:
//   {"loader": {"loadingTimeout": 5, "loadingCurve": [[0, 0], [0.3, 0.6], [1, 1]]},
//    "godrays": {"raysDuration", "raysEndRotation", "shinesDuration", "shinesEndRotation"},
//    "coinsLabel": {"punchScale", "punchDuration"},
//    "balanceBar": {"updateInterval", "teams": ["Player", "Enemy_1", ...]},
//    "advert": {"closeDelay"},
//    "confetti": {"pieces", "lifetime", "launchSpeed", "gravity"},
//    "bonusWindow": {"buttonAnchor": [x, y], "buttonPosition": [x, y], "buttonSize", ..., "rimFill": "#RRGGBB"},
//    "bonusBanner": {"size": [w, h], "fontSize", "face", "edge", "text", "textOutline", "shadow"},
//    "palette": {"<HudPalette member in camelCase>": "#RRGGBB" or "#RRGGBBAA", "confetti": [...]}}
class HudContent {
public:
    static constexpr const char* FILE_NAME = "hud.json";

    HudContent() = delete;

    // The file in `contentDir`, named "hud.json" in the problems.
    static HudContentLoad Load(const std::filesystem::path& contentDir);
    static HudContentLoad Parse(std::string_view text, std::string_view name);
    static HudContentLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
