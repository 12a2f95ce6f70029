#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPoolable.h"

namespace cf {

class SceneObject;

namespace detail {
// A pool's steps on the objects of its components, out of line so that a pool's users need
// not see the scene object's definition.
void WakePooled(Component& pooled);
void DestroyPooled(Component& pooled);
// Deactivates the object and moves it under `holder`; returns its life, for the idle handle.
Lifetime& ParkPooled(Component& pooled, SceneObject& holder);
}  // namespace detail

template <class T>
concept PoolableComponent = std::derived_from<T, Component> && std::derived_from<T, IPoolable<T>>;

// Idle objects of one kind waiting under a holder object. A pulled object is active and
// out of the pool until it sends itself back; then it is deactivated, moved under the holder
// and kept for the next pull (last back, first out).
//
// Lifetime: the pool lives no longer than its holder object. Idle objects are held by handle,
// so one destroyed from outside meanwhile is skipped, never touched. Dispose() (or the
// destructor) stops listening to every object and destroys the idle ones; objects that are out
// of the pool at that moment are left alone.
template <PoolableComponent T>
class PeerPool : public IPeerPool<T> {
public:
    using Generator = std::function<T&()>;

    PeerPool(SceneObject& holder, Generator generator)
        : holderObject(holder), objectGenerator(std::move(generator)) {}
    PeerPool(const PeerPool&) = delete;
    PeerPool& operator=(const PeerPool&) = delete;
    ~PeerPool() override { Dispose(); }

    T& Pull() override {
        while (!collection.empty()) {
            Handle<T> idle = collection.back();
            collection.pop_back();
            if (T* object = idle.Get()) {
                detail::WakePooled(*object);
                return *object;
            }
        }
        T& created = objectGenerator();
        created.OnPutBackAsObservable()
            .Subscribe([this](T* const& object) { PutBack(*object); })
            .AddTo(composite);
        return created;
    }

    void Dispose() {
        composite.Dispose();
        for (const Handle<T>& idle : collection)
            if (T* object = idle.Get()) detail::DestroyPooled(*object);
        collection.clear();
    }

    std::size_t IdleCount() const { return collection.size(); }

private:
    void PutBack(T& object) { collection.emplace_back(&object, detail::ParkPooled(object, holderObject)); }

    std::vector<Handle<T>> collection;
    SceneObject& holderObject;
    Generator objectGenerator;
    CompositeDisposable composite;
};

}  // namespace cf
