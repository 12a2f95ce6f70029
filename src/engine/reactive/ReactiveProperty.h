#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ValueStream.h"

namespace cf {

// An observable value: the way model state is exposed (a cell's owner, a stack's power). A new
// subscriber receives the current value at once, then every change. SetValue notifies only when
// the new value differs from the current one (by ==; a type without == always notifies).
//
// Delivery and re-entrancy follow BehaviorSubject (BehaviorSubject.h): a value set from inside a
// callback reaches every subscriber at once and ends the delivery of the value it replaced; a
// subscriber added inside a callback receives the current value at once; the reference a callback
// receives stays valid and unchanged until it returns; the property may be destroyed inside a
// callback, and the subscribers not reached yet are then not called.
//
// Lifetime: not copyable or movable, so AsReadOnly() references stay valid for the property's
// whole life. Views and Disposables may outlive it; destroying it drops all subscribers.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    explicit ReactiveProperty(T initial = T{}) : _state(std::make_shared<detail::ValueStream<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override { _state->Close(); }

    const T& Value() const override { return _state->Value(); }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_state->Value() == value) return;
        }
        detail::ValueStream<T>::Set(_state, std::move(value));
    }

    // Notifies even when the value is unchanged.
    void SetValueAndForceNotify(T value) { detail::ValueStream<T>::Set(_state, std::move(value)); }

    Disposable Subscribe(std::function<void(const T&)> onNext) const override {
        return detail::ValueStream<T>::Subscribe(_state, std::move(onNext));
    }

    Observable<T> AsObservable() const override { return detail::ValueStream<T>::View(_state); }

    // What to hand to those who may watch but not set.
    const IReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }

    bool HasObservers() const { return _state->HasObservers(); }

private:
    std::shared_ptr<detail::ValueStream<T>> _state;
};

}  // namespace cf
