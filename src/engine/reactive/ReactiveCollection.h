#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

namespace detail {
// Out of line, so the collection does not pull the log into every user.
void ReportRemoveAtOutOfRange(std::size_t index, std::size_t count);
}  // namespace detail

// An element that was added, and the index it went to.
template <class T>
struct CollectionAddEvent {
    std::size_t Index;
    T Value;
};

// An element that was removed, and the index it had.
template <class T>
struct CollectionRemoveEvent {
    std::size_t Index;
    T Value;
};

// An ordered list whose changes can be watched: adds and removals, each with its index, the count,
// and a reset when the list is cleared. Clear() raises the reset, not one removal per element.
// Events are plain subjects: a subscriber sees only changes made after it subscribed.
//
// Each change is made first and announced after, the change's own event before the count. Events
// follow Subject's rules (Subject.h): a change made inside a callback is announced to everyone at
// once, before the interrupted event reaches the rest. The collection may be destroyed inside a
// callback; nothing more is announced then. Like std::vector, it must not change while a
// range-for walks it.
//
// Lifetime: not copyable or movable; event views and Disposables may outlive it.
template <class T>
class ReactiveCollection {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::size_t Count() const { return _items.size(); }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    // Precondition: index < Count().
    const T& operator[](std::size_t index) const { return _items[index]; }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    void Add(T item) {
        _items.push_back(std::move(item));
        const std::size_t index = _items.size() - 1;
        Announce(_onAdd, CollectionAddEvent<T>{index, _items[index]});
    }

    // Removes the first element equal to `item`; false when there is none.
    bool Remove(const T& item) {
        const auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        RemoveAt(static_cast<std::size_t>(it - _items.begin()));
        return true;
    }

    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) {
            detail::ReportRemoveAtOutOfRange(index, _items.size());
            return;
        }
        CollectionRemoveEvent<T> removed{index, std::move(_items[index])};
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Announce(_onRemove, removed);
    }

    void Clear() {
        if (_items.empty()) return;
        _items.clear();
        Announce(_onReset, Unit{});
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _onAdd.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _onRemove.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _onReset.AsObservable(); }
    // The new count after every add, removal and clear.
    Observable<std::size_t> ObserveCountChanged() const { return _onCountChanged.AsObservable(); }

private:
    // Sends the change's event, then the count, unless a callback destroyed the collection.
    template <class Event>
    void Announce(Subject<Event>& subject, const Event& event) {
        const std::weak_ptr<const bool> alive = _alive;
        subject.OnNext(event);
        if (alive.expired()) return;
        _onCountChanged.OnNext(_items.size());
    }

    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _onAdd;
    Subject<CollectionRemoveEvent<T>> _onRemove;
    Subject<Unit> _onReset;
    Subject<std::size_t> _onCountChanged;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);  // expires with the collection
};

}  // namespace cf
