#pragma once

#include <filesystem>

#include "app/content/GameContent.h"

namespace cf {

// Reads the game's authored data from a content folder (files in ContentFiles.h, formats in
// docs/content.md): the levels index with every level it names, the upgrade and restart
// tables and the enemy tuning. Checks each level as a whole too (LevelContentChecks).
class GameContentLoader {
public:
    GameContentLoader() = delete;

    static GameContentLoad Load(const std::filesystem::path& contentDir);
};

}  // namespace cf
