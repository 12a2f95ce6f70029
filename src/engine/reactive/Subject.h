#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"
#include "engine/reactive/Unit.h"

namespace cf {

// An event stream without state: subscribers receive only the values sent after they
// subscribed. Only the owner emits; others get AsObservable(), a subscribe-only view.
//
// Delivery is synchronous, in subscription order. Inside a callback it is safe to:
// - subscribe: the new subscriber misses the event being delivered and gets the later ones;
// - dispose any subscription, the running one included: a subscriber disposed before its turn
//   is not called;
// - send another event: it is delivered to every subscriber at once (depth first); then the
//   interrupted event goes on to the subscribers it had not reached, so those see the inner
//   event before the outer one;
// - destroy the subject (or its owner): the subscribers not reached yet are not called, so a
//   value that belonged to the destroyed owner is not read again.
//
// Lifetime: not copyable or movable; views and Disposables may outlive it. Destroying the subject
// drops all subscribers (their callbacks are released); disposing a handle afterwards does
// nothing, and subscribing to a view afterwards gives an empty handle.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { _state->Close(); }

    void OnNext(const T& value) {
        const auto state = _state;  // a callback may destroy this subject
        state->Emit(value, detail::NestedEmission::Continue);
    }

    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }

    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return detail::SubscriberList<T>::Subscribe(_state, std::move(onNext));
    }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<detail::SubscriberList<T>>(_state)](
                                 typename Observable<T>::Observer onNext) {
            if (auto alive = weak.lock()) return detail::SubscriberList<T>::Subscribe(std::move(alive), std::move(onNext));
            return Disposable{};
        });
    }

    bool HasObservers() const { return _state->HasObservers(); }

private:
    std::shared_ptr<detail::SubscriberList<T>> _state = std::make_shared<detail::SubscriberList<T>>();
};

}  // namespace cf
