#pragma once

#include <cstdint>

namespace cf {

// The team that owns a cell or a stack. Every value of 2 or more is an enemy team.
enum class TeamID : std::int32_t {
    None = 0,     // nobody: neutral cells and their stacks
    Player = 1,   // the human player
    Enemy_1 = 2,  // first enemy team
    Enemy_2 = 3,  // second enemy team
    Enemy_3 = 4,  // third enemy team
};

}  // namespace cf
