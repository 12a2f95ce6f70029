#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/units/presentation/StacksConfig.h"

namespace cf {

// What was read, and every problem found ("stacks.json: /teams/Player/bodies/1/power: the
// minimum must not be above the maximum"). A team whose look has problems keeps the shipped
// look, so the stacks always draw.
struct StacksConfigLoad {
    StacksConfig Config = StacksConfig::Default();
    std::vector<std::string> Problems;
};

// Reads content/stacks.json: {"teams": {"<TeamID name>": {"faces": {"default", "dead"},
// "bodies": [{"body", "power": [min, max], "scale": [min, max], "ragdoll"}], "emoji": {"happy":
// [...], "angry": [...], "happyProbability", "angryProbability"}, "ragdoll": {"force": [start,
// end], "drag": [start, end], "duration"}}}}. Every team must be there.
class StacksConfigLoader {
public:
    StacksConfigLoader() = delete;

    static StacksConfigLoad Load(const std::filesystem::path& path);
    static StacksConfigLoad Parse(std::string_view text, std::string_view name);
    static StacksConfigLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
