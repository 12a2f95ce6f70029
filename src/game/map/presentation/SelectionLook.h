#pragma once

#include <cstdint>

namespace cf {

// Which material a cell's selection ring wears.
enum class SelectionLook : std::uint8_t {
    Player,  // an own cell chosen as an attacker
    Target,  // an own cell that is the order's target (a reinforcement)
    Enemy,   // any cell that is not the player's
};

}  // namespace cf
