#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace cf {

class SceneObject;
class TweenRunner;

namespace detail {

// The timeline shared by every tween and sequence: an optional delay, then `loops` passes of
// `duration` seconds each. A top-level tween moves forward by Step(); a tween inside a
// sequence is moved to positions on its timeline, either way, by GotoPosition().
//
// Start values are read when a tween first leaves its delay (so chained tweens start where the
// previous one ended) and kept for every later pass and for Rewind().
//
// Reentrancy: every callback may kill, rewind, restart or complete this or any other tween.
// A move in progress stops as soon as its tween was killed or moved by such a call (the epoch
// tells), so nothing is applied after a kill.
//
// Owned by the TweenRunner (top level) or by its sequence (nested); handles hold weak
// references.
class TweenCore {
public:
    TweenCore(TweenRunner& runner, double duration, Ease ease);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    TweenRunner& Runner() const { return *_runner; }

    double Duration() const { return _duration; }  // seconds of one pass
    double Delay() const { return _delay; }
    int Loops() const { return _loops; }  // -1: endless
    LoopType Looping() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    Clock GetClock() const { return _clock; }
    // Seconds from the start to the end of the last pass; infinite when endless.
    double FullDuration() const;
    // Seconds along the timeline, delay included.
    double Position() const;

    // Timing settings are fixed once the tween is inside a sequence (refused with a warning).
    void SetDelay(double seconds);
    void SetLoops(int count, LoopType type);
    void SetEase(Ease ease) { _ease = ease; }
    void SetClock(Clock clock) { _clock = clock; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetOnComplete(std::function<void()> callback) { Callbacks().onComplete = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { Callbacks().onKill = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { Callbacks().onUpdate = std::move(callback); }
    void KillWhenInactive(const SceneObject& object) { _activeLink = &object; }

    bool IsKilled() const { return _killed; }
    bool IsNested() const { return _nested; }
    // The frame count (Time::FrameCount) when the runner took the tween in; it first moves in
    // a later frame.
    std::uint64_t MadeInFrame() const { return _madeInFrame; }
    void SetMadeInFrame(std::uint64_t frame) { _madeInFrame = frame; }
    bool IsStarted() const { return _started; }
    bool IsCompleted() const { return _completed; }
    bool IsPlaying() const { return _playing && !_completed && !_killed; }
    // True when linked with KillOnDisable and that object is inactive in the hierarchy.
    bool LinkedObjectInactive() const;

    // Top level: moves forward by `seconds` of its clock.
    void Step(double seconds);
    void Play();
    void Pause() { _playing = false; }
    // Back to the very start (delay included) without callbacks; start values are applied
    // again if they were read. Does not pause; the handle's Rewind() does.
    void Rewind();
    // To the end, firing the callbacks on the way and OnComplete. An endless tween ends with
    // its current pass.
    void Complete();
    // Idempotent. Fires OnKill; nothing of this tween runs afterwards.
    void Kill();

    // Inside a sequence: the sequence has taken over the delay, auto-kill is off.
    void MakeNested();
    // Prepares the tween for its first move; sequences fix their contents here.
    void Freeze();
    // Moves to `position` on the timeline. `traversalForward` is the direction the enclosing
    // sequence is being played in, which decides which callbacks fire.
    void GotoPosition(double position, bool fireCallbacks, bool traversalForward);
    // Adds the times (from `offset`) at which this tween's callbacks fire, so an enclosing
    // sequence can stop there and keep callbacks of different tweens in time order.
    virtual void CollectEvents(double offset, std::vector<double>& out) const;

protected:
    virtual void Prepare() {}
    virtual void Startup() {}
    // Shows the tween at `content` seconds into the current pass, already mirrored on yoyo
    // passes.
    virtual void Render(double content, bool fireCallbacks) = 0;
    virtual void RewindContent() { Render(0.0, false); }
    virtual void BeginPass(bool /*forward*/) {}
    virtual void TraversalChanged() {}
    virtual void Killed() {}
    // False when intermediate passes may be skipped after a long frame.
    virtual bool NeedsEveryPass() const { return false; }

    void SetPassDuration(double seconds);
    // The direction in which content time is being traversed in the current pass.
    bool ContentForward() const { return _traversalForward != IsMirroredPass(); }
    bool IsMirroredPass() const { return _loopType == LoopType::Yoyo && _pass % 2 != 0; }
    // 0..1 along the current pass for `content` seconds.
    double FractionOf(double content) const;
    std::uint32_t Epoch() const { return _epoch; }
    bool Interrupted(std::uint32_t epoch) const { return _killed || _epoch != epoch; }
    // Calls a callback slot; an exception is logged, and the slot may be reassigned from inside.
    static void Call(std::function<void()>& slot);
    static void Call(const std::function<void()>& callback);

private:
    // Most tweens have no callbacks; keeping them apart keeps the per-frame data small.
    struct CallbackSlots {
        std::function<void()> onComplete;
        std::function<void()> onKill;
        std::function<void()> onUpdate;
    };

    CallbackSlots& Callbacks();
    void Notify(std::function<void()> CallbackSlots::*slot);
    void MoveForward(double seconds, bool fire);
    void MoveBackward(double seconds, bool fire);
    void RenderRaw(double passTime, bool fire);
    void SkipWholePasses(double& seconds);
    void Finish(bool fire, std::uint32_t epoch);
    bool IsLastPass() const;

    // Read every frame; kept together at the front.
    TweenRunner* _runner;
    double _duration;
    double _inverseDuration;     // 1 / _duration, or 0 for a pass of no length
    double _passTime = 0.0;      // seconds into the current pass, 0..duration
    std::int64_t _pass = 0;      // current pass, from 0
    double _delay = 0.0;
    double _delayElapsed = 0.0;  // seconds of the delay gone by
    int _loops = 1;
    std::uint32_t _epoch = 0;    // bumped by every kill, rewind and jump
    Ease _ease;
    LoopType _loopType = LoopType::Restart;
    Clock _clock = Clock::Game;
    bool _prepared = false;
    bool _started = false;
    bool _completed = false;
    bool _completeFired = false;  // OnComplete fired in the current traversal
    bool _traversalForward = true;
    bool _playing = true;
    bool _nested = false;
    bool _killed = false;
    std::uint64_t _madeInFrame = 0;
    bool _autoKill = true;
    const SceneObject* _activeLink = nullptr;
    std::unique_ptr<CallbackSlots> _callbacks;
};

// Times this close to a pass end or callback count as reached, so frame steps that add up
// to a duration (0.1 + 0.1 + ...) do not end a frame late through rounding.
inline constexpr double TIME_TOLERANCE = 1e-9;  // seconds

// Negative or NaN durations count as 0, with a warning naming `where`.
double CheckedDuration(double seconds, std::string_view where);
// The error of a value tween asked for without a getter or a setter, naming `where`.
void ReportMissingAccessors(std::string_view where);

}  // namespace detail
}  // namespace cf
