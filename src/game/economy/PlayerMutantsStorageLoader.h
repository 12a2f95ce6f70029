#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/PlayerSkinData.h"

namespace cf {

struct SkinContent;

// The skins of content/skins.json made into the game's skin data, and every problem the reading
// found (SkinsContentLoad says which skins are kept).
struct PlayerMutantsStorageLoad {
    std::vector<PlayerSkinData> Skins;
    std::vector<std::string> Problems;
};

// Reads content/skins.json (SkinsContent, whose header gives the format) and makes each skin
// read into the game's data with its lock rule.
class PlayerMutantsStorageLoader {
public:
    PlayerMutantsStorageLoader() = delete;

    static PlayerMutantsStorageLoad Load(const std::filesystem::path& path);
    static PlayerMutantsStorageLoad Parse(std::string_view text, std::string_view name);
    static PlayerMutantsStorageLoad FromJson(const nlohmann::json& document, std::string_view name);

    static PlayerSkinData Build(const SkinContent& skin);
};

}  // namespace cf
