#pragma once

#include <functional>
#include <utility>

namespace cf {

class CompositeDisposable;
class Lifetime;

// A move-only handle to something that must be stopped: a subscription, a routine, a timer,
// a tween. Disposing runs the stop action once; destroying the handle disposes it, so a
// subscription lives exactly as long as the handle (or the composite it was added to).
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    Disposable(Disposable&& other) noexcept : _onDispose(std::exchange(other._onDispose, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _onDispose = std::exchange(other._onDispose, nullptr);
        }
        return *this;
    }
    ~Disposable() { Dispose(); }

    // Idempotent. The stop action is taken out before it runs, so it may dispose this handle again.
    void Dispose() {
        if (auto action = std::exchange(_onDispose, nullptr)) action();
    }
    bool IsDisposed() const { return !_onDispose; }

    // Hands the handle to an owner that disposes it with itself.
    void AddTo(CompositeDisposable& owner) &&;
    void AddTo(Lifetime& owner) &&;

private:
    std::function<void()> _onDispose;
};

}  // namespace cf
