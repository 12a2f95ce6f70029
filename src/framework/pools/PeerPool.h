#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/pools/IPoolable.h"

namespace cf {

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
                ObjectOf(*object).SetActive(true);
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
            if (T* object = idle.Get()) ObjectOf(*object).Destroy();
        collection.clear();
    }

    std::size_t IdleCount() const { return collection.size(); }

private:
    // The component's own object, even where T names something else Owner().
    static SceneObject& ObjectOf(T& object) { return static_cast<Component&>(object).Owner(); }

    void PutBack(T& object) {
        SceneObject& sceneObject = ObjectOf(object);
        sceneObject.SetActive(false);
        sceneObject.SetParent(&holderObject);
        collection.emplace_back(&object, sceneObject.GetLifetime());
    }

    std::vector<Handle<T>> collection;
    SceneObject& holderObject;
    Generator objectGenerator;
    CompositeDisposable composite;
};

}  // namespace cf
