#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cf {

// The five kinds of bonus. The value names are also the text form wherever a kind is written
// out (analytics, content, the event log).
enum class BonusType : std::int32_t {
    Bomb = 0,      // on an enemy cell: its stack drops to 0
    Multiply = 1,  // growth on the player's strongest cell: adds units
    Poison = 2,    // every enemy stack loses a share of its power
    Boost = 3,     // the player's cells grow faster for a while
    Freeze = 4,    // the enemy cells stop growing and attacking for a while
};

constexpr std::string_view BonusTypeName(BonusType type) {
    switch (type) {
        case BonusType::Bomb: return "Bomb";
        case BonusType::Multiply: return "Multiply";
        case BonusType::Poison: return "Poison";
        case BonusType::Boost: return "Boost";
        case BonusType::Freeze: return "Freeze";
    }
    return "Bomb";
}

constexpr std::optional<BonusType> ParseBonusType(std::string_view name) {
    for (BonusType type : {BonusType::Bomb, BonusType::Multiply, BonusType::Poison, BonusType::Boost, BonusType::Freeze})
        if (BonusTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace cf
