#pragma once

#include <cstdint>
#include <string>

namespace cf {

// The three permanent upgrades the player buys with coins; the values are stored (as integers)
// in the saved upgrade levels, so they must never be renumbered.
enum class UpgradeType : std::int32_t {
    PowerStart = 0,    // start power of the player's cells
    TroopsGrowth = 1,  // growth speed of the player's cells
    PerksFreq = 2,     // stored and shown; no game rule reads it
};

// The name written into analytics texts ("PowerStart"); an unknown value as its number.
inline std::string UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::PowerStart: return "PowerStart";
        case UpgradeType::TroopsGrowth: return "TroopsGrowth";
        case UpgradeType::PerksFreq: return "PerksFreq";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace cf
