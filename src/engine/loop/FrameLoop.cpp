#include "engine/loop/FrameLoop.h"

#include "engine/core/Log.h"

namespace cf {

FrameLoop::FrameLoop(Time& time, UpdateList& updates, Scheduler& scheduler)
    : _time(time), _updates(updates), _scheduler(scheduler) {
    if (&scheduler.Clocks() != &time) Log::Error("FrameLoop: the scheduler reads another Time than the loop advances");
}

void FrameLoop::Step(double unscaledDelta) {
    if (_stepping) {
        Log::Error("FrameLoop.Step called from inside a frame; ignored");
        return;
    }
    // Cleared however the frame ends, so a hook that throws doesn't lock the loop for good.
    struct SteppingGuard {
        bool& flag;
        ~SteppingGuard() { flag = false; }
    };
    _stepping = true;
    SteppingGuard guard{_stepping};
    _time.BeginFrame(unscaledDelta);
    RunHook(_input);
    _updates.Run(_time);
    _scheduler.Advance();
    RunHook(_tweens);
    RunHook(_destroy);
    RunHook(_draw);
}

void FrameLoop::RunHook(const Hook& hook) {
    if (hook) hook(_time);
}

}  // namespace cf
