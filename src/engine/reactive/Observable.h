#pragma once

#include <functional>
#include <utility>

#include "engine/core/Disposable.h"

namespace cf {

namespace detail {
// Logs that a subscription was refused because its callback was empty; `where` names the caller.
void WarnEmptyCallback(const char* where);
}  // namespace detail

// A subscribe-only stream of values, copyable and type-erased: what a subject hands out so that
// only its owner can emit, and what the operators (Operators.h) take and return.
//
// Lifetime: a view of a subject holds it weakly; once the subject is gone, subscribing gives an
// empty Disposable and no values. A default-constructed Observable never emits.
template <class T>
class Observable {
public:
    using ValueType = T;
    using Observer = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Disposable(Observer)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    // Calls `onNext` synchronously for every value until the returned handle is disposed.
    Disposable Subscribe(Observer onNext) const {
        if (!onNext) {
            detail::WarnEmptyCallback("Observable::Subscribe");
            return {};
        }
        if (!_subscribe) return {};
        return _subscribe(std::move(onNext));
    }

private:
    SubscribeFunction _subscribe;
};

}  // namespace cf
