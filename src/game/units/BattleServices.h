#pragma once

#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/tween/TweenRunner.h"
#include "game/units/IBattleFeedback.h"

namespace cf {

class BattleEvents;

// The engine services a level's cells, stacks and controllers run on, and the battle events they
// raise, handed to each when it is built. Every one of them must outlive every level built with it.
struct BattleServices {
    const Time& Clocks;
    Scheduler& Timers;        // growth ticks and the state timeline of stack animations
    UpdateList& Updates;      // the dispatcher's per-frame pass
    TweenRunner& Tweens;      // the visible part of stack animations
    IBattleFeedback& Feedback;
    BattleEvents& Events;     // what happens in play, for the event log and other listeners
};

}  // namespace cf
