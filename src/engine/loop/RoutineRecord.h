#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/Time.h"
#include "engine/loop/Deadline.h"

namespace cf::detail {

// The scheduler's book-keeping for one started routine. Owned by the scheduler; handles see it
// through weak pointers. The frame is destroyed as soon as the routine ends or is stopped.
struct RoutineRecord {
    const Time* time = nullptr;            // the clocks its waits are measured on
    std::coroutine_handle<> root;          // the started (outermost) frame; empty once over
    std::coroutine_handle<> waiting;       // the innermost frame suspended at a wait, if any
    Deadline deadline;                     // when the current wait ends
    std::function<bool()> condition;       // for WaitUntil: also required to hold
    bool running = false;                  // inside one of its frames right now
    bool stopRequested = false;            // stopped while running: destroy at its next suspension

    bool IsOver() const { return !root; }

    // Stops the routine: destroys its frames at once, or, when called from inside the routine
    // itself, as soon as it next suspends. Idempotent.
    void Stop() {
        if (IsOver()) return;
        if (running) {
            stopRequested = true;
            return;
        }
        DestroyFrames();
    }

    // Destroying the frames runs the routine's local destructors, which may call back into
    // the scheduler; the record is marked over first so those calls see it finished.
    void DestroyFrames() {
        auto frame = root;
        root = nullptr;
        waiting = nullptr;
        auto dropped = std::move(condition);
        condition = nullptr;
        frame.destroy();
    }
};

}  // namespace cf::detail
