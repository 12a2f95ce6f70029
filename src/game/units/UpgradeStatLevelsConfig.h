#pragma once

#include <cstdint>
#include <vector>

namespace cf {

// One level of one upgrade.
struct UpgradeStatLevelData {
    float Value = 0.0f;     // the upgrade's effect while this is the current level
    std::int32_t Cost = 0;  // coins from this level to the next; unused on the last entry
};

// The level table of one upgrade, index = level (0-based). Authored content; at least one
// entry is expected.
class UpgradeStatLevelsConfig {
public:
    explicit UpgradeStatLevelsConfig(std::vector<UpgradeStatLevelData> data = {}) : _data(std::move(data)) {}

    int Count() const { return static_cast<int>(_data.size()); }
    // The entry at `level` clamped to 0 .. Count - 1. An empty table is reported and gives an
    // entry without effect.
    const UpgradeStatLevelData& GetData(int level) const;

private:
    std::vector<UpgradeStatLevelData> _data;
};

}  // namespace cf
