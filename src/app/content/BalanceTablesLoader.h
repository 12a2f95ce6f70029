#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/content/UpgradeTables.h"
#include "game/units/RestartGrowFactorConfig.h"

namespace cf {

// Reads the balance tables in the formats of docs/content.md ("Upgrade tables", "Restart
// factors"). Every problem is appended as "<file>: <JSON pointer>: <what>"; a table with a
// problem is still returned with its sound entries, so lookups keep working.
class BalanceTablesLoader {
public:
    BalanceTablesLoader() = delete;

    static UpgradeTables LoadUpgrades(const std::filesystem::path& path, std::vector<std::string>& problems);
    static RestartGrowFactorConfig LoadRestartFactors(const std::filesystem::path& path,
                                                      std::vector<std::string>& problems);
};

}  // namespace cf
