#pragma once

#include <memory>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ValueStream.h"

namespace cf {

// A subject that remembers its last value: a new subscriber receives the current value at once,
// then every value sent afterwards, equal or not. Only the owner emits; others get AsObservable().
//
// Delivery and re-entrancy follow Subject (Subject.h), with two differences that come from
// holding state:
// - a value sent from inside a callback reaches every subscriber at once and ends the delivery
//   of the value it replaced, so no subscriber receives a value older than one it already got;
//   subscribers the older value had not reached see only the newer one;
// - a subscriber added inside a callback receives the current value at once, and not again
//   from the delivery under way.
// The reference a callback receives stays valid and unchanged until the callback returns.
//
// Lifetime: not copyable or movable; views and Disposables may outlive it (see Subject).
template <class T>
class BehaviorSubject {
public:
    explicit BehaviorSubject(T initial) : _state(std::make_shared<detail::ValueStream<T>>(std::move(initial))) {}
    BehaviorSubject(const BehaviorSubject&) = delete;
    BehaviorSubject& operator=(const BehaviorSubject&) = delete;
    ~BehaviorSubject() { _state->Close(); }

    const T& Value() const { return _state->Value(); }

    void OnNext(const T& value) { detail::ValueStream<T>::Set(_state, value); }

    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return detail::ValueStream<T>::Subscribe(_state, std::move(onNext));
    }

    Observable<T> AsObservable() const { return detail::ValueStream<T>::View(_state); }

    bool HasObservers() const { return _state->HasObservers(); }

private:
    std::shared_ptr<detail::ValueStream<T>> _state;
};

}  // namespace cf
