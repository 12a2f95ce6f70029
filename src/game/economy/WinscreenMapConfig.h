#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/economy/WinscreenMapData.h"

namespace cf {

// The progress map's pictures by level index. An immutable value; never empty (an empty list
// is reported and replaced by one default picture).
class WinscreenMapConfig {
public:
    explicit WinscreenMapConfig(std::vector<WinscreenMapData> levels);

    int Count() const { return static_cast<int>(_levels.size()); }
    // (current, next) for a won level: the entries of `index` and `index + 1`, each clamped to
    // the last entry, so the last level and any beyond it show the last picture twice.
    std::pair<WinscreenMapData, WinscreenMapData> GetLevelMaps(int index) const;

private:
    const WinscreenMapData& At(std::int64_t index) const;

    std::vector<WinscreenMapData> _levels;
};

}  // namespace cf
