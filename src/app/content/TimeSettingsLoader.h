#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/flow/GameTimeController.h"

namespace cf {

// Reads content/time.json: {"timeServer": "https://...", "timeoutSeconds": 3, "refreshTimeRuntime":
// true}. The address must be an https:// one (certificates are checked); the time-out lies from
// 0.1 to 30 s. Every problem is added to `problems` with the file and field; a bad field keeps
// its default (no server: the device's clock serves).
class TimeSettingsLoader {
public:
    TimeSettingsLoader() = delete;

    static GameTimeSettings Load(const std::filesystem::path& path, std::vector<std::string>& problems);
};

}  // namespace cf
