#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/EconomySettings.h"

namespace cf {

// What was read, and every problem found ("economy.json: /rewardBar/moveDuration: must be a
// number above 0"). A bad or missing value keeps its shipped default, so the screens always work.
struct EconomyContentLoad {
    EconomySettings Settings;
    std::vector<std::string> Problems;
};

// Reads content/economy.json. Every section and member is optional; members the game does not
// know are reported, so a misspelt name does not go unnoticed:
//   {"rewardBar": {"multipliers": [2, 3, 5, 3, 2], "moveDuration": 1.0,
//                  "moveCurve": [[0, 0], [0.45, 0.4], [0.55, 0.6], [1, 1]]},
//    "coinsSpreader": {"spreadRadius": 0.14, "moveDurationFactor": 1.4},
//    "winscreenMap": [{"background": "#57C3F0", "map": 1}, ...],
//    "restartMenu": {"popDuration": 0.35},
//    "skip": {"showDelay": 15},
//    "shop": {"skinChangeDuration": 1.5},
//    "noAds": {"androidProductId": "com.cellfront.noads", "appleProductId": "com.cellfront.noads",
//              "menuButtonFromLevel": 3}}
// A bad picture of the map list keeps the default picture in its place, so the pictures of the
// later levels stay on their levels.
class EconomyContent {
public:
    static constexpr const char* FILE_NAME = "economy.json";

    EconomyContent() = delete;

    // The file in `contentDir`: a file that can't be read or parsed is reported by its path, the
    // problems of its values as "economy.json".
    static EconomyContentLoad Load(const std::filesystem::path& contentDir);
    static EconomyContentLoad Parse(std::string_view text, std::string_view name);
    static EconomyContentLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
