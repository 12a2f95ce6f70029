#pragma once

#include <functional>
#include <memory>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace cf {

class SceneObject;
class Sequence;

namespace detail {
class TweenCore;
}

// A weak, copyable handle to a tween or sequence made by a TweenRunner. It goes empty when
// the tween ends: killed, completed (unless auto-kill was turned off), or its runner is gone.
// Every call on an empty handle does nothing; setters return the handle for chaining.
//
// Settings are read as the tween plays, so set them before the next Advance; a tween inside a
// sequence keeps the delay and loops it had when it was added. A tween inside a sequence is
// played by it: Pause, Play, Rewind, Restart and Complete apply to top-level tweens only;
// Kill works on any (the sequence then skips it).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<detail::TweenCore>& tween) : _tween(tween) {}

    // True until the tween ends (also while paused, delayed or, without auto-kill, complete).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one pass, without delay or loops; 0 for an empty handle.
    float Duration() const;

    TweenHandle& SetEase(Ease ease);
    // `count` passes; -1 (any negative) loops without end, 0 counts as 1.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetClock(Clock clock);
    TweenHandle& SetUpdate(bool unscaled) { return SetClock(unscaled ? Clock::Unscaled : Clock::Game); }
    // On (the default): a completed tween is killed and its handle goes empty. Off: it stays,
    // paused at its end, until killed; Rewind and Restart can replay it.
    TweenHandle& SetAutoKill(bool autoKill);

    // One callback of each kind; a new one replaces the old. OnComplete fires when the last
    // pass ends, OnKill once whenever the tween ends (after OnComplete; also on a kill by a
    // link), OnUpdate after every move.
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);

    // Kills the tween, without applying anything more, when `lifetime` ends (at once when it
    // has ended already). Several links may be set; the first to end wins.
    TweenHandle& SetLink(Lifetime& lifetime);
    TweenHandle& AddTo(Lifetime& lifetime) { return SetLink(lifetime); }
    // Linked to the object's lifetime; with KillOnDisable a top-level tween is also killed at
    // the first Advance that finds the object inactive in the hierarchy.
    TweenHandle& SetLink(SceneObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    // The tween is killed when `owner` is disposed or cleared.
    void AddTo(CompositeDisposable& owner) const;
    // A disposable that kills the tween; disposing it after the tween ended does nothing.
    [[nodiscard]] Disposable AsDisposable() const;

    // With `complete`, first jumps to the end, firing the callbacks on the way and OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Resume() { Play(); }
    // Back to the start (delay included), applying the start values, and paused.
    void Rewind();
    // Rewind, then play.
    void Restart();
    // To the end, firing the callbacks on the way; an endless tween ends with its current pass.
    void Complete();

protected:
    std::shared_ptr<detail::TweenCore> Live() const;

private:
    friend class Sequence;
    std::weak_ptr<detail::TweenCore> _tween;
};

}  // namespace cf
