#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

// The in-level bonuses the player takes by watching a rewarded video. The value names are also
// their text wherever a type is written out (analytics event names), so never rename them.
enum class BonusType : std::int32_t {
    Bomb = 0,      // an enemy cell's stack drops to 0
    Multiply = 1,  // the player's strongest cell gains units ("evolve" in the publisher statistics)
    Poison = 2,    // every enemy stack loses a share of its power
    Boost = 3,     // the player's cells grow faster for a while
    Freeze = 4,    // enemy cells stop growing and attacking for a while
};

// The value name ("Boost"); an unknown value as its number.
inline std::string BonusTypeName(BonusType type) {
    switch (type) {
        case BonusType::Bomb: return "Bomb";
        case BonusType::Multiply: return "Multiply";
        case BonusType::Poison: return "Poison";
        case BonusType::Boost: return "Boost";
        case BonusType::Freeze: return "Freeze";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The type whose value name is `name`, exactly.
inline std::optional<BonusType> ParseBonusType(std::string_view name) {
    for (BonusType type : {BonusType::Bomb, BonusType::Multiply, BonusType::Poison, BonusType::Boost, BonusType::Freeze})
        if (BonusTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace cf
