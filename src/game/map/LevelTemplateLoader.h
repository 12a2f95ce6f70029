#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/map/LevelTemplate.h"

namespace cf {

// A level template read from JSON, or every problem found in it. A template comes only from a
// text without problems; each problem names the file and the field ("levels/level_03.json:
// /cells/2/power: must be 0 or more").
struct LevelTemplateLoad {
    std::shared_ptr<const LevelTemplate> Template;
    std::vector<std::string> Problems;

    explicit operator bool() const { return Template != nullptr; }
};

// Reads level templates in the format of docs/content.md ("Levels"). Checks what would make a
// level unplayable: types and ranges of every field, unique cell names, rules for every team
// that owns a cell, enemy settings keyed by enemy teams, tutorial cells that exist.
class LevelTemplateLoader {
public:
    LevelTemplateLoader() = delete;

    static LevelTemplateLoad Load(const std::filesystem::path& path);
    // `name` is the file the text came from, for messages.
    static LevelTemplateLoad Parse(std::string_view text, std::string_view name);
    static LevelTemplateLoad FromJson(const nlohmann::json& document, std::string_view name);
};

}  // namespace cf
