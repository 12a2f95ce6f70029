#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/BotPaceSettings.h"

namespace cf {

// Reads content/bots.json (docs/content.md, "Balance bots"). Every problem is appended as
// "<file>: <JSON pointer>: <what>"; a bad value keeps the built-in one.
class BotPaceLoader {
public:
    static constexpr double MAX_REACTION_SECONDS = 30.0;
    static constexpr double MAX_SECONDS_BETWEEN_ORDERS = 120.0;
    static constexpr double MIN_LOOK_SECONDS = 0.1;
    static constexpr double MAX_LOOK_SECONDS = 30.0;

    BotPaceLoader() = delete;

    static BotPaceSettings Load(const std::filesystem::path& path, std::vector<std::string>& problems);
    static BotPaceSettings Parse(std::string_view text, std::string_view name, std::vector<std::string>& problems);
};

}  // namespace cf
