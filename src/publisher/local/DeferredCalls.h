#pragma once

#include <functional>
#include <vector>

namespace cf {

// Calls held back until the next update of the publisher services. This is how this build keeps
// the promise that callbacks and events arrive after the call that caused them, never inside it.
// Calls still pending when the queue is destroyed are dropped unrun.
class DeferredCalls {
public:
    void Post(std::function<void()> call);
    // Runs, in posting order, the calls posted before this run began; calls posted while it
    // runs wait for the next one.
    void RunPending();
    bool IsEmpty() const { return _pending.empty(); }

private:
    std::vector<std::function<void()>> _pending;
};

}  // namespace cf
