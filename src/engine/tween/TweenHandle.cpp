/*
 * Forwards calls from a weak handle to the tween behind it, which the runner's list owns. Queries,
 * setters and playback calls all go through Live(), which turns an ended tween into null, so a
 * chained call after the end falls through harmlessly. Links are handed to the tween's runner,
 * which groups them by lifetime.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace cf {

// Expiry alone is not enough: a killed tween stays in the runner's list until it is compacted, so
// the weak pointer can still lock. The returned shared pointer also keeps the tween alive while a
// caller uses it, even if a callback ends it.
std::shared_ptr<detail::TweenCore> TweenHandle::Live() const {
    auto tween = _tween.lock();
    return tween && !tween->IsKilled() ? tween : nullptr;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto tween = Live();
    return tween && tween->IsPlaying();
}

// A tween killed on completion answers false here, because Live() already gives null for it.
bool TweenHandle::IsComplete() const {
    auto tween = Live();
    return tween && tween->IsCompleted();
}

float TweenHandle::Duration() const {
    auto tween = Live();
    return tween ? static_cast<float>(tween->Duration()) : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Live()) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto tween = Live()) tween->SetLoops(count, type);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tween = Live()) tween->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetClock(Clock clock) {
    if (auto tween = Live()) tween->SetClock(clock);
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto tween = Live()) tween->SetAutoKill(autoKill);
    return *this;
}

// On an ended tween the callback is dropped without being called, so set it before the tween can
// complete.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = Live()) tween->SetOnComplete(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (auto tween = Live()) tween->SetOnKill(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto tween = Live()) tween->SetOnUpdate(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::SetLink(Lifetime& lifetime) {
    // A lifetime that has already ended kills the tween inside this call; setters chained after it
    // then do nothing.
    if (auto tween = Live()) tween->Runner().Link(tween, lifetime);
    return *this;
}

TweenHandle& TweenHandle::SetLink(SceneObject& object, LinkBehaviour behaviour) {
    auto tween = Live();
    if (!tween) return *this;
    // Set before linking, since Link may kill the tween at once. The lifetime link below is made
    // for either behaviour.
    if (behaviour == LinkBehaviour::KillOnDisable) tween->KillWhenInactive(object);
    tween->Runner().Link(tween, object.GetLifetime());
    return *this;
}

void TweenHandle::AddTo(CompositeDisposable& owner) const { owner.Add(AsDisposable()); }

Disposable TweenHandle::AsDisposable() const {
    // Captures the weak pointer, not this handle, so the handle may go first and the disposable
    // does not keep the tween alive.
    return Disposable([weak = _tween] {
        if (auto tween = weak.lock()) tween->Kill();
    });
}

void TweenHandle::Kill(bool complete) {
    auto tween = Live();
    if (!tween) return;
    if (complete) tween->Complete();
    // Needed after Complete() too: without auto-kill a completed tween would stay in the runner.
    tween->Kill();
}

void TweenHandle::Pause() {
    if (auto tween = Live()) tween->Pause();
}

void TweenHandle::Play() {
    if (auto tween = Live()) tween->Play();
}

void TweenHandle::Rewind() {
    auto tween = Live();
    // A nested tween's position is set by its sequence, so it is left alone.
    if (!tween || tween->IsNested()) return;
    tween->Rewind();
    tween->Pause();
}

void TweenHandle::Restart() {
    auto tween = Live();
    if (!tween || tween->IsNested()) return;
    tween->Rewind();
    // A tween that completed without auto-kill is paused at its end, so rewinding alone would not
    // set it moving.
    tween->Play();
}

void TweenHandle::Complete() {
    if (auto tween = Live()) tween->Complete();
}

}  // namespace cf
