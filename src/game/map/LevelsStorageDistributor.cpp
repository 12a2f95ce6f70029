/*
 * Picks the level sequence in use; a test index outside the list, such as the default -1, falls
 * back to the first storage.
 */
#include "game/map/LevelsStorageDistributor.h"

#include "engine/core/Log.h"

namespace cf {

const LevelsStorage& LevelsStorageDistributor::CurrentStorage() const {
    // Static because the method returns a reference, which must outlive the call.
    static const LevelsStorage NONE("none", {});
    if (_levelsStorages.empty()) {
        Log::Error("LevelsStorageDistributor holds no level storage");
        return NONE;
    }
    if (_testIndex >= 0 && _testIndex < StorageCount()) return _levelsStorages[static_cast<std::size_t>(_testIndex)];
    return _levelsStorages.front();
}

}  // namespace cf
