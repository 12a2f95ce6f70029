#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/PlayerSkinData.h"

namespace cf {

// The skins read, and every problem found ("skins.json: /skins/2/look/body: 'blob' is not one of
// round, square, bean, star"). A skin with problems is left out and the others are kept; when
// no default skin 0 is left, the classic skin stands first, so there is always one to wear.
struct PlayerMutantsStorageLoad {
    std::vector<PlayerSkinData> Skins;
    std::vector<std::string> Problems;
};

// Reads content/skins.json: {"skins": [{"id", "name" (text key), "icon" (sprite name,
// optional), "look": {"body", "pattern", "patternColor", "accessory", "accessoryColor", "eyes"},
// "locker": {"type": "default"} | {"type": "level", "defaultLevel", "unlockOnLocal" (text key)}}]}
// in the order the game lists them. Colours are "#RRGGBB" or "#RRGGBBAA" and may be left out.
class PlayerMutantsStorageLoader {
public:
    PlayerMutantsStorageLoader() = delete;

    static PlayerMutantsStorageLoad Load(const std::filesystem::path& path);
    static PlayerMutantsStorageLoad Parse(std::string_view text, std::string_view name);
    static PlayerMutantsStorageLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
