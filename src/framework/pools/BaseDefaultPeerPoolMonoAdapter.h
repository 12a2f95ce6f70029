#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/pools/KeyPool.h"
#include "framework/pools/PeerPool.h"

namespace cf {

// A peer pool placed on a scene object with an authored template: new objects are copies of
// the template under this object, which is also the holder of idle ones. The pool goes with
// the object.
template <PoolableComponent T>
class BaseDefaultPeerPoolMonoAdapter : public Component {
public:
    // The authored template: an object carrying a T, usually in a template library scene.
    void SetTemplate(const SceneObject* templ) { _template = templ; }

    virtual T& Pull() { return Pool().Pull(); }

    void OnDestroy() override {
        if (_pool) _pool->Dispose();
    }

protected:
    PeerPool<T>& Pool() {
        if (!_pool) _pool = std::make_unique<PeerPool<T>>(Owner(), [this]() -> T& { return CreateFromTemplate(); });
        return *_pool;
    }

    const SceneObject* _template = nullptr;

private:
    T& CreateFromTemplate() {
        SceneObject& copy = Owner().GetScene().Instantiate(*_template, &Owner());
        return *copy.GetComponent<T>();
    }

    std::unique_ptr<PeerPool<T>> _pool;
};

// A key pool placed on a scene object; the subclass makes the objects for each key.
template <class TKey, PoolableComponent T>
class BaseKeyPoolMonoAdapter : public Component {
public:
    virtual T& Pull(const TKey& key) { return Pool().Pull(key); }

    void OnDestroy() override {
        if (_pool) _pool->Dispose();
    }

protected:
    virtual T& CreateObject(const TKey& key) = 0;

    KeyPool<TKey, T>& Pool() {
        if (!_pool)
            _pool = std::make_unique<KeyPool<TKey, T>>(Owner(), [this](const TKey& key) -> T& { return CreateObject(key); });
        return *_pool;
    }

private:
    std::unique_ptr<KeyPool<TKey, T>> _pool;
};

}  // namespace cf
