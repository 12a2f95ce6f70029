#pragma once

#include <cstdint>

namespace cf {

// What a stack is doing; the dispatcher moves stacks in Move, Wait and Defend only.
enum class UnitState : std::int32_t {
    Defend = 0,  // on (or walking back to) its own cell; only then does it grow
    Move = 1,    // marching towards its target cell
    Merge = 2,   // taking part in a merge, jumping in or receiving
    Wait = 3,    // arrived near a target whose stack is busy; stands still
    Attack = 4,  // 0.25 s attack animation, then back to the state it had before
    Jump = 5,    // no operation enters this state
    Dying = 6,   // lost a fight; Dead 0.5 s later
    Dead = 7,    // removed by the dispatcher at the end of its next pass
    Dance = 8,   // victory dance of a won level
};

}  // namespace cf
