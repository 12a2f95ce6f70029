#include "game/economy/WinscreenMapConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {

WinscreenMapConfig::WinscreenMapConfig(std::vector<WinscreenMapData> levels) : _levels(std::move(levels)) {
    if (!_levels.empty()) return;
    Log::Error("WinscreenMapConfig: no map pictures; every level shows the default one");
    _levels.emplace_back();
}

std::pair<WinscreenMapData, WinscreenMapData> WinscreenMapConfig::GetLevelMaps(int index) const {
    return {At(index), At(std::int64_t{index} + 1)};
}

const WinscreenMapData& WinscreenMapConfig::At(std::int64_t index) const {
    // A negative index is not expected (level indexes start at 0); it shows the first picture.
    return _levels[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, Count() - 1))];
}

}  // namespace cf
