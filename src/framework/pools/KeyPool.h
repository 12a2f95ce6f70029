#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/pools/PeerPool.h"

namespace cf {

// One peer pool per key, made on the first pull of that key; distinct keys never share
// objects. Same lifetime rules as PeerPool.
template <class TKey, PoolableComponent T>
class KeyPool : public IKeyPool<TKey, T> {
public:
    using Generator = std::function<T&(const TKey&)>;

    KeyPool(SceneObject& holder, Generator generator)
        : holderObject(holder), objectGenerator(std::move(generator)) {}
    KeyPool(const KeyPool&) = delete;
    KeyPool& operator=(const KeyPool&) = delete;
    ~KeyPool() override { Dispose(); }

    T& Pull(const TKey& key) override {
        auto found = keyCollection.find(key);
        if (found == keyCollection.end()) {
            auto pool = std::make_unique<PeerPool<T>>(holderObject, [this, key]() -> T& { return objectGenerator(key); });
            found = keyCollection.emplace(key, std::move(pool)).first;
        }
        return found->second->Pull();
    }

    // Idle objects of `key`; 0 for a key never pulled.
    std::size_t IdleCount(const TKey& key) const {
        const auto found = keyCollection.find(key);
        return found == keyCollection.end() ? 0 : found->second->IdleCount();
    }

    void Dispose() {
        for (auto& [key, pool] : keyCollection) pool->Dispose();
        keyCollection.clear();
    }

private:
    std::map<TKey, std::unique_ptr<PeerPool<T>>> keyCollection;
    SceneObject& holderObject;
    Generator objectGenerator;
};

}  // namespace cf
