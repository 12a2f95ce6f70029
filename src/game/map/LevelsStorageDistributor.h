#pragma once

#include <vector>

#include "game/map/LevelsStorage.h"

namespace cf {

// The alternative level sequences, of which one is in use: the one at the test index when it
// names a storage, otherwise the first.
class LevelsStorageDistributor {
public:
    LevelsStorageDistributor() = default;
    LevelsStorageDistributor(int testIndex, std::vector<LevelsStorage> levelsStorages)
        : _testIndex(testIndex), _levelsStorages(std::move(levelsStorages)) {}

    int TestIndex() const { return _testIndex; }
    int StorageCount() const { return static_cast<int>(_levelsStorages.size()); }
    // Without any storage, an empty one (reported).
    const LevelsStorage& CurrentStorage() const;

private:
    int _testIndex = -1;
    std::vector<LevelsStorage> _levelsStorages;
};

}  // namespace cf
