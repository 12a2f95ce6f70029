#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/loop/LoopFailure.h"

namespace cf::detail {

// One registered callback of a list that is walked every frame (per-frame callbacks, timers).
// Cancelling only marks it; the owning list drops cancelled records after its walk, so a
// callback may cancel itself or any other record while the list is being walked.
template <class Action>
struct CallbackRecord {
    Action action;
    bool active = true;    // false once cancelled; never called again
    bool calling = false;  // inside `action` right now

    explicit CallbackRecord(Action fn) : action(std::move(fn)) {}

    // Calls the action; an escaping exception is logged with `failureText`, not thrown on.
    template <class... Args>
    void Call(std::string_view failureText, const Args&... args) {
        calling = true;
        try {
            action(args...);
        } catch (...) {
            LogFailure(failureText, std::current_exception());
        }
        calling = false;
        if (!active) Release();
    }

    // Calls the action for the last time: it counts as cancelled from now on, even inside itself.
    template <class... Args>
    void CallOnce(std::string_view failureText, const Args&... args) {
        active = false;
        Call(failureText, args...);
    }

    // Idempotent. The action's captures are released at once, or right after it returns when
    // it cancels itself.
    void Cancel() {
        active = false;
        if (!calling) Release();
    }

private:
    // Moved out before it is destroyed: a captured object's destructor may cancel this record again.
    void Release() {
        Action dropped = std::move(action);
        action = nullptr;
    }
};

// A handle that cancels `record` when disposed; it does nothing once the list has dropped it.
template <class Record>
Disposable CancelHandle(const std::shared_ptr<Record>& record) {
    return Disposable([weak = std::weak_ptr<Record>(record)] {
        if (auto alive = weak.lock()) alive->Cancel();
    });
}

}  // namespace cf::detail
