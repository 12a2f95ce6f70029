#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"

namespace cf::detail {

// What an emission sent from inside a callback does to the emission it interrupted.
enum class NestedEmission {
    Continue,   // events: the interrupted emission goes on to its remaining subscribers
    Supersede,  // state: the interrupted value is stale, so its emission stops
};

// The subscribers of one subject, in subscription order, and the emission walk over them.
// Always held by shared_ptr: subscriptions keep only a weak_ptr, and whoever emits keeps a
// strong one for the length of the walk, so the owner may be destroyed by a callback.
//
// Walk rules, so that callbacks may do anything to the list they are called from:
// - a subscriber added during a walk is not called by that walk, only by later ones;
// - a subscriber removed during a walk is not called again, but its callback object is kept
//   until the outermost walk ends (it may be the one running) and destroyed only then;
// - after Close() (the owner is gone) no subscriber is called and none can be added.
template <class T>
class SubscriberList {
public:
    using Callback = std::function<void(const T&)>;

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    bool HasObservers() const { return _aliveCount > 0; }
    bool IsClosed() const { return _closed; }

    // Registers `callback` and returns a handle that removes it. Refused (an empty handle) for an
    // empty callback or a closed list. `onAdded` runs with the new callback before the handle is
    // made, inside a walk scope, so replaying subjects can deliver their value to it safely.
    template <class OnAdded>
    static Disposable Subscribe(std::shared_ptr<SubscriberList> self, Callback callback, OnAdded&& onAdded);

    static Disposable Subscribe(std::shared_ptr<SubscriberList> self, Callback callback) {
        return Subscribe(std::move(self), std::move(callback), [](const Callback&) {});
    }

    // Calls every subscriber present when the walk starts, in subscription order.
    void Emit(const T& value, NestedEmission nested);

    // Drops every subscriber: the owner is being destroyed.
    void Close();

    // True while a walk (or a replay) over this list is running.
    bool IsEmitting() const { return _walkDepth > 0; }

private:
    // Marks a walk; when the outermost one ends, removed callbacks are destroyed.
    class WalkScope {
    public:
        explicit WalkScope(SubscriberList& list) : _list(list) { ++_list._walkDepth; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ~WalkScope() {
            if (--_list._walkDepth == 0 && _list._removedCount > 0) _list.DropRemoved();
        }

    private:
        SubscriberList& _list;
    };

    struct Entry {
        std::uint64_t id;
        Callback callback;
        bool alive = true;
    };

    void Remove(std::uint64_t id);
    void DropRemoved();

    // By unique_ptr, so a running callback does not move when a subscription made inside it grows
    // the vector.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 0;
    std::uint64_t _emissionCount = 0;
    std::size_t _aliveCount = 0;
    std::size_t _removedCount = 0;  // entries marked dead but not yet erased
    int _walkDepth = 0;
    bool _closed = false;
};

template <class T>
template <class OnAdded>
Disposable SubscriberList<T>::Subscribe(std::shared_ptr<SubscriberList> self, Callback callback,
                                        OnAdded&& onAdded) {
    if (!callback) {
        WarnEmptyCallback("Subscribe");
        return {};
    }
    if (self->_closed) return {};
    const std::uint64_t id = ++self->_nextId;
    self->_entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback)}));
    ++self->_aliveCount;
    {
        // `self` keeps the list alive and the scope keeps the entry, should the replay remove it.
        Entry& entry = *self->_entries.back();
        WalkScope scope(*self);
        onAdded(entry.callback);
    }
    return Disposable([list = std::weak_ptr<SubscriberList>(self), id] {
        if (auto alive = list.lock()) alive->Remove(id);
    });
}

template <class T>
void SubscriberList<T>::Emit(const T& value, NestedEmission nested) {
    WalkScope scope(*this);
    const std::uint64_t emission = ++_emissionCount;
    const std::size_t end = _entries.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (nested == NestedEmission::Supersede && _emissionCount != emission) break;
        Entry& entry = *_entries[i];
        if (entry.alive) entry.callback(value);
    }
}

template <class T>
void SubscriberList<T>::Close() {
    _closed = true;
    for (auto& entry : _entries) {
        if (entry->alive) {
            entry->alive = false;
            ++_removedCount;
        }
    }
    _aliveCount = 0;
    if (_walkDepth == 0) DropRemoved();
}

template <class T>
void SubscriberList<T>::Remove(std::uint64_t id) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const auto& entry) { return entry->id == id; });
    if (it == _entries.end() || !(*it)->alive) return;
    (*it)->alive = false;
    --_aliveCount;
    if (_walkDepth > 0) {
        ++_removedCount;
        return;
    }
    // Erase first, destroy afterwards: the callback's destructor may subscribe or dispose again.
    std::unique_ptr<Entry> removed = std::move(*it);
    _entries.erase(it);
}

template <class T>
void SubscriberList<T>::DropRemoved() {
    std::vector<std::unique_ptr<Entry>> removed;
    removed.reserve(_removedCount);
    for (auto& entry : _entries) {
        if (!entry->alive) removed.push_back(std::move(entry));
    }
    std::erase(_entries, nullptr);
    _removedCount = 0;
}

}  // namespace cf::detail
