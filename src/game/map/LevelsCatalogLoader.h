#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/map/LevelsDataConfig.h"
#include "game/map/LevelsStorageDistributor.h"

namespace cf {

// The level sequences and the reward table read from a levels index file, with every level
// template it names, or every problem found on the way (each naming its file and field).
struct LevelsCatalog {
    LevelsStorageDistributor Distributor;
    LevelsDataConfig LevelsData;
    // Every template read, each file once, in the order the index first names it.
    std::vector<std::shared_ptr<const LevelTemplate>> Templates;
    std::vector<std::string> Problems;

    bool IsValid() const { return Problems.empty(); }
};

// Reads a levels index (format in docs/content.md, "Levels"); level files are named relative
// to the index's folder, and a file named twice is read once.
class LevelsCatalogLoader {
public:
    LevelsCatalogLoader() = delete;

    static LevelsCatalog Load(const std::filesystem::path& indexPath);
};

}  // namespace cf
