#pragma once

#include <functional>

#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"

namespace cf {

// The one place where the order of a frame is fixed. The runtime owns the Time, the
// UpdateList and the Scheduler (which must read that same Time), and sets the hooks of the
// stages that live in other modules. Each must outlive the loop.
//
// One frame, Step(delta):
//   1. Time::BeginFrame(delta): both clocks move on
//   2. input hook: platform events and the pointer poll
//   3. per-frame callbacks, in registration order (UpdateList)
//   4. timers, then routines (Scheduler)
//   5. tween hook: scaled and unscaled tweens
//   6. destroy hook: objects marked for destruction during the frame go
//   7. draw hook
// A stage without a hook is skipped (headless runs set no draw hook). A timer, routine wait or
// tween made anywhere in a frame starts counting on the next frame, so its length in frames is
// the same wherever in the frame it was made.
class FrameLoop {
public:
    using Hook = std::function<void(const Time&)>;

    FrameLoop(Time& time, UpdateList& updates, Scheduler& scheduler);

    void SetInputHook(Hook hook) { _input = std::move(hook); }
    void SetTweenHook(Hook hook) { _tweens = std::move(hook); }
    void SetDestroyHook(Hook hook) { _destroy = std::move(hook); }
    void SetDrawHook(Hook hook) { _draw = std::move(hook); }

    // Runs one frame that lasted `unscaledDelta` real seconds; the window and the headless
    // runner pass Time::FixedStep (see FixedStepClock). A nested call is refused.
    void Step(double unscaledDelta);

private:
    void RunHook(const Hook& hook);

    Time& _time;
    UpdateList& _updates;
    Scheduler& _scheduler;
    Hook _input;
    Hook _tweens;
    Hook _destroy;
    Hook _draw;
    bool _stepping = false;
};

}  // namespace cf
