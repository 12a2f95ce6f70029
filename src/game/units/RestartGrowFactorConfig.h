#pragma once

#include <vector>

namespace cf {

// One step of the restart table: from this many counted restarts on, this factor.
struct GrowFactorData {
    int Count = 0;
    float Factor = 1.0f;  // on the player's start troops
};

// The factor a paid restart grants after so many restarts. Authored, in ascending Count, with
// at least one entry.
class RestartGrowFactorConfig {
public:
    explicit RestartGrowFactorConfig(std::vector<GrowFactorData> data = {}) : _data(std::move(data)) {}

    // The Factor of the first entry whose Count >= `count`, else of the last entry. An empty
    // table is reported and gives 1.
    float GetFactor(int count) const;
    // The Count of the last entry: where the restart count stops; 0 for an empty table.
    int MaxCount() const { return _data.empty() ? 0 : _data.back().Count; }

private:
    std::vector<GrowFactorData> _data;
};

}  // namespace cf
