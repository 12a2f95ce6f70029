#include "game/map/LevelsStorage.h"

#include "engine/core/Log.h"

namespace cf {

std::shared_ptr<const LevelTemplate> LevelsStorage::GetLevel(int index) const {
    if (_levels.empty()) {
        Log::Errorf("LevelsStorage '{}' holds no level", _name);
        return nullptr;
    }
    if (index < 0) {
        Log::Warningf("LevelsStorage '{}': level index {} is negative; level 0 is used", _name, index);
        index = 0;
    }
    if (index < Count()) return _levels[static_cast<std::size_t>(index)];
    // In 64 bits, so the offset cannot overflow an index near the int limit.
    const auto wrapped = (static_cast<long long>(index) + WRAP_OFFSET) % Count();
    return _levels[static_cast<std::size_t>(wrapped)];
}

}  // namespace cf
