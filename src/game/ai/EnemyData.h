#pragma once

#include "engine/loop/RoutineHandle.h"

namespace cf {

// One enemy team that runs a turn loop on the current level.
struct EnemyData {
    RoutineHandle Routine;  // the team's turn loop; not running once the team lost its last cell
};

}  // namespace cf
