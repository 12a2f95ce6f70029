#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"

namespace cf::detail {

// The shared state of a subject with a current value (BehaviorSubject, ReactiveProperty): the
// value and the subscribers it is replayed to. Held by shared_ptr, like SubscriberList.
//
// A callback receives a reference to the current value, and that reference stays valid and
// unchanged until the callback returns, even when the callback sets a new value: a value set
// during a walk is stored apart and moved back in place when the outermost walk ends.
template <class T>
class ValueStream : public SubscriberList<T> {
public:
    explicit ValueStream(T initial) : _inPlace(std::move(initial)) {}

    const T& Value() const { return *_current; }

    // Stores `value` and notifies every subscriber. A value set from inside a callback reaches
    // everyone at once and ends the delivery of the value it replaced.
    static void Set(std::shared_ptr<ValueStream> self, T value) {
        self->Store(std::move(value));
        self->Emit(self->Value(), NestedEmission::Supersede);
        self->SettleIfIdle();
    }

    // Subscribes and delivers the current value to the new subscriber at once.
    static Disposable Subscribe(std::shared_ptr<ValueStream> self, typename SubscriberList<T>::Callback callback) {
        Disposable subscription = SubscriberList<T>::Subscribe(
            self, std::move(callback), [&self](const auto& added) { added(self->Value()); });
        self->SettleIfIdle();
        return subscription;
    }

    // A subscribe-only view that replays like Subscribe and gives nothing once the owner is gone.
    static Observable<T> View(const std::shared_ptr<ValueStream>& self) {
        return Observable<T>([weak = std::weak_ptr<ValueStream>(self)](typename Observable<T>::Observer onNext) {
            if (auto alive = weak.lock()) return Subscribe(std::move(alive), std::move(onNext));
            return Disposable{};
        });
    }

private:
    void Store(T value) {
        if (!this->IsEmitting()) {
            *_current = std::move(value);
            return;
        }
        // Callbacks up the stack hold a reference to the current value: leave it where it is.
        if (_setAside) _retired.push_back(std::move(_setAside));
        _setAside = std::make_unique<T>(std::move(value));
        _current = _setAside.get();
    }

    void SettleIfIdle() {
        if (this->IsEmitting() || !_setAside) return;
        _inPlace = std::move(*_setAside);
        _current = &_inPlace;
        _setAside.reset();
        _retired.clear();
    }

    T _inPlace;
    T* _current = &_inPlace;
    std::unique_ptr<T> _setAside;             // the current value while a walk runs, if set then
    std::vector<std::unique_ptr<T>> _retired;  // values replaced during that walk
};

}  // namespace cf::detail
