/*
 * Queues calls and runs them in batches, swapping the queue out first so that a running call can
 * post another without disturbing the loop.
 */
#include "publisher/local/DeferredCalls.h"

#include <utility>

namespace cf {

void DeferredCalls::Post(std::function<void()> call) {
    if (call) _pending.push_back(std::move(call));
}

void DeferredCalls::RunPending() {
    std::vector<std::function<void()>> running = std::exchange(_pending, {});
    for (auto& call : running) call();
}

}  // namespace cf
