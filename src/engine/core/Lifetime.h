#pragma once

#include <memory>

#include "engine/core/CompositeDisposable.h"

namespace cf {

namespace detail {
struct LifetimeState {
    CompositeDisposable tied;
    bool alive = true;
};
}  // namespace detail

// A weak view of a Lifetime: tells whether it is still running without keeping it alive.
class LifetimeToken {
public:
    LifetimeToken() = default;
    explicit LifetimeToken(std::weak_ptr<detail::LifetimeState> state) : _state(std::move(state)) {}

    bool IsAlive() const {
        auto state = _state.lock();
        return state && state->alive;
    }

private:
    std::weak_ptr<detail::LifetimeState> _state;
};

// The life of one object. Subscriptions, routines, timers and tweens are tied to it with
// AddTo(lifetime); End() (or the destructor) disposes all of them before the owner's memory
// goes, so nothing tied to it can call into a destroyed object. Owned by value by the object
// whose life it is; not copyable.
class Lifetime {
public:
    Lifetime() : _state(std::make_shared<detail::LifetimeState>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    // Ties a disposable to this lifetime; after End() it is disposed at once.
    void Add(Disposable item) { _state->tied.Add(std::move(item)); }

    // Idempotent. Marks the lifetime over before disposing, so stop actions see it ended.
    void End() {
        _state->alive = false;
        _state->tied.Dispose();
    }

    bool IsAlive() const { return _state->alive; }
    LifetimeToken Token() const { return LifetimeToken(_state); }

    // Ends this life as End() does and starts a fresh one, for an object kept for another use
    // (by a pool): nothing tied to the earlier use outlives it, and its tokens stay ended.
    void Renew() {
        End();
        _state = std::make_shared<detail::LifetimeState>();
    }

private:
    std::shared_ptr<detail::LifetimeState> _state;
};

// A reference to an object with a Lifetime that resolves to nullptr once that lifetime has
// ended, instead of dangling. Use it wherever a reference may outlive its target.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, const Lifetime& lifetime) : _target(target), _token(lifetime.Token()) {}

    T* Get() const { return _token.IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    LifetimeToken _token;
};

}  // namespace cf
