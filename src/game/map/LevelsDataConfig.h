#pragma once

#include <vector>

#include "game/map/LevelData.h"

namespace cf {

// The reward table, by level index. Levels past its end reuse its last entry (no wrap-around,
// unlike the level order).
class LevelsDataConfig {
public:
    explicit LevelsDataConfig(std::vector<LevelData> data = {}) : _data(std::move(data)) {}

    int Count() const { return static_cast<int>(_data.size()); }
    // The entry at `level` clamped to 0 .. Count - 1. An empty table is reported and gives a
    // reward of 0.
    LevelData GetData(int level) const;

private:
    std::vector<LevelData> _data;
};

}  // namespace cf
