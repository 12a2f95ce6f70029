#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ai/EnemyTuning.h"

namespace cf {

// The enemy tuning read from JSON, with every problem found. A field with a problem keeps
// its built-in value (EnemyTuning's), so the game can always play; each problem names the
// file and the field ("content/enemy_tuning.json: /dodge/delay: ...").
struct EnemyTuningLoad {
    EnemyTuning Tuning;
    std::vector<std::string> Problems;

    bool Ok() const { return Problems.empty(); }
};

// Reads content/enemy_tuning.json in the format of docs/content.md ("Enemy settings").
class EnemyTuningLoader {
public:
    EnemyTuningLoader() = delete;

    static EnemyTuningLoad Load(const std::filesystem::path& path);
    // `name` is where the text came from, for messages.
    static EnemyTuningLoad Parse(std::string_view text, std::string_view name);
    static EnemyTuningLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
