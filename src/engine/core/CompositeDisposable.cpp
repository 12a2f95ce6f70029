#include "engine/core/CompositeDisposable.h"

#include "engine/core/Lifetime.h"

namespace cf {

void CompositeDisposable::Add(Disposable item) {
    if (_disposed) {
        item.Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
    // Take the members out first: a member's stop action may add to or clear this composite.
    std::vector<Disposable> items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

void Disposable::AddTo(CompositeDisposable& owner) && { owner.Add(std::move(*this)); }

void Disposable::AddTo(Lifetime& owner) && { owner.Add(std::move(*this)); }

}  // namespace cf
