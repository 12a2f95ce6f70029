#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Disposable.h"

namespace cf {

// Owns a group of disposables and disposes them together. After Dispose() the composite stays
// disposed: anything added later is disposed at once. Clear() disposes the members but keeps
// the composite usable. Both are safe to call from inside a member's own stop action.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable item);
    void Clear();
    void Dispose();

    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace cf
