#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/SkinLockerType.h"
#include "game/economy/SkinLook.h"

namespace cf {

// One skin as content/skins.json authors it: plain values, before the game makes its skin data
// and lock rule of it (PlayerMutantsStorageLoader).
struct SkinContent {
    static constexpr int DEFAULT_ID = 0;                              // the skin every player owns
    static constexpr const char* CLASSIC_NAME = "skin_name_classic";  // text key of the classic skin

    int Id = DEFAULT_ID;
    std::string Name = CLASSIC_NAME;  // text key
    std::string Icon;                 // a sprite name; empty: the shop draws the look itself
    SkinLook Look;
    SkinLockerType Locker = SkinLockerType::Default;
    int DefaultLevel = 0;       // a level lock's level index, 0 or more
    std::string UnlockOnLocal;  // a level lock's text key, with "{0}" for the level

    // The default skin as shipped: the classic look, never locked.
    static SkinContent Classic() { return {}; }
};

// The skins read, and every problem found ("skins.json: /skins/2/look/body: 'blob' is not one of
// round, square, bean, star"). A skin with problems is left out and the others are kept; when
// no default skin 0 is left, the classic skin stands first, so there is always one to wear.
struct SkinsContentLoad {
    std::vector<SkinContent> Skins;
    std::vector<std::string> Problems;
};

// Reads content/skins.json: {"skins": [{"id", "name" (text key), "icon" (sprite name,
// optional), "look": {"body", "pattern", "patternColor", "accessory", "accessoryColor", "eyes"},
// "locker": {"type": "default"} | {"type": "level", "defaultLevel", "unlockOnLocal" (text key)}}]}
// in the order the game lists them. Colours are "#RRGGBB" or "#RRGGBBAA" and may be left out.
// Reads only: it needs nothing of the game, so any text can be thrown at it.
class SkinsContent {
public:
    SkinsContent() = delete;

    static SkinsContentLoad Load(const std::filesystem::path& path);
    static SkinsContentLoad Parse(std::string_view text, std::string_view name);
    static SkinsContentLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
