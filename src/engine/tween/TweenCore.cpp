/*
 * Keeps a tween's place as delay gone by, pass number and time within the pass, and moves it
 * either way. Step, Complete and GotoPosition all end in MoveForward or MoveBackward, which split
 * the time at the delay and at pass ends and show each piece through RenderRaw. Freeze runs
 * Prepare once before the first forward move, and Startup runs once when the delay is over. Kill,
 * Rewind and Complete change the epoch; a move compares it after each call that may run user code
 * and stops if it differs.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"

namespace cf::detail {

namespace {

// After a stall, a tween that must show every pass still shows at most this many in one step;
// the rest are jumped over rather than stalling the frame further.
constexpr double MAX_SHOWN_PASSES = 1000.0;

}  // namespace

void ReportMissingAccessors(std::string_view where) {
    Log::Errorf("{}: a tween needs both a getter and a setter; none made", where);
}

double CheckedDuration(double seconds, std::string_view where) {
    // NaN fails this comparison as well and so falls through to the warning.
    if (seconds >= 0.0) return seconds;
    Log::Warningf("{}: duration {} is not a length of time; using 0", where, seconds);
    return 0.0;
}

TweenCore::TweenCore(TweenRunner& runner, double duration, Ease ease)
    : _runner(&runner), _duration(0.0), _inverseDuration(0.0), _ease(ease) {
    SetPassDuration(duration);
}

void TweenCore::SetPassDuration(double seconds) {
    _duration = seconds;
    _inverseDuration = seconds > 0.0 ? 1.0 / seconds : 0.0;
}

TweenCore::CallbackSlots& TweenCore::Callbacks() {
    if (!_callbacks) _callbacks = std::make_unique<CallbackSlots>();
    return *_callbacks;
}

void TweenCore::Notify(std::function<void()> CallbackSlots::*slot) {
    if (_callbacks) Call((*_callbacks).*slot);
}

double TweenCore::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + _duration * _loops;
}

double TweenCore::Position() const {
    return _delayElapsed + static_cast<double>(_pass) * _duration + _passTime;
}

void TweenCore::SetDelay(double seconds) {
    if (_nested) {
        Log::Warning("Tween: the delay of a tween inside a sequence is fixed when it is added");
        return;
    }
    _delay = CheckedDuration(seconds, "Tween::SetDelay");
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (_nested) {
        Log::Warning("Tween: the loops of a tween inside a sequence are fixed when it is added");
        return;
    }
    // Any negative count means endless, and 0 is raised to one pass.
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

bool TweenCore::LinkedObjectInactive() const {
    return _activeLink != nullptr && !_activeLink->ActiveInHierarchy();
}

void TweenCore::Step(double seconds) {
    // A nested tween is moved only by its sequence, and a completed one stays put until it is
    // rewound.
    if (_killed || _nested || !_playing || _completed) return;
    MoveForward(seconds, true);
}

void TweenCore::Play() {
    if (!_killed && !_nested) _playing = true;
}

void TweenCore::Rewind() {
    if (_killed) return;
    ++_epoch;
    _delayElapsed = 0.0;
    _pass = 0;
    _passTime = 0.0;
    _completed = false;
    _completeFired = false;
    _traversalForward = true;
    // _started stays set, so Startup does not run again and the start values read the first time
    // are kept. A tween that never started has nothing to restore.
    if (_started) RewindContent();
}

void TweenCore::Complete() {
    if (_killed || _nested || _completed) return;
    // An endless tween has no finite end to move to, so its loop count is cut to the current pass:
    // in pass 4, counted from 0, it becomes 5.
    if (_loops < 0) _loops = static_cast<int>(std::min<std::int64_t>(_pass + 1, std::numeric_limits<int>::max()));
    // Changed before MoveForward takes its copy, so an outer move that led here stops while this
    // one runs on.
    ++_epoch;
    MoveForward(FullDuration() - Position(), true);
}

void TweenCore::Kill() {
    if (_killed) return;
    // The flags are set before the hooks, so a Kill from inside one returns at once. The runner is
    // told only for a top-level tween, as MakeNested has already told it about a nested one.
    _killed = true;
    _playing = false;
    ++_epoch;
    if (!_nested) _runner->NoteDead();
    Killed();
    Notify(&CallbackSlots::onKill);
}

void TweenCore::MakeNested() {
    _nested = true;
    // The sequence has already added the delay to the item's start; keeping it here would count it
    // twice.
    _delay = 0.0;
    _autoKill = false;
    if (_loops < 0) {
        Log::Warning("Tween: endless loops inside a sequence play once; loop the sequence instead");
        _loops = 1;
    }
    _runner->NoteDead();
    Freeze();
}

void TweenCore::Freeze() {
    if (_prepared) return;
    _prepared = true;
    Prepare();
}

void TweenCore::GotoPosition(double position, bool fireCallbacks, bool traversalForward) {
    if (_killed) return;
    if (_traversalForward != traversalForward) {
        _traversalForward = traversalForward;
        // A change of direction begins a new traversal, so OnComplete may fire again.
        _completeFired = false;
        TraversalChanged();
    }
    const double target = std::clamp(position, 0.0, FullDuration());
    const double current = Position();
    // The second condition lets a move of no distance through, so that a tween without delay
    // starts and shows its first value at position 0.
    if (target > current || (!_started && target >= _delay)) {
        MoveForward(target - current, fireCallbacks);
    } else if (target < current) {
        MoveBackward(current - target, fireCallbacks);
    }
}

void TweenCore::CollectEvents(double offset, std::vector<double>& out) const {
    // The end of every pass; a tween with very many passes reports only its end.
    const int passes = std::max(_loops, 1);
    if (passes > 1000) {
        out.push_back(offset + _delay + _duration * passes);
        return;
    }
    for (int k = 1; k <= passes; ++k) out.push_back(offset + _delay + _duration * k);
}

double TweenCore::FractionOf(double content) const {
    // A pass of no length shows its end value at once, which on a mirrored pass is the start
    // value.
    if (_duration <= 0.0) return IsMirroredPass() ? 0.0 : 1.0;
    return std::clamp(content * _inverseDuration, 0.0, 1.0);
}

bool TweenCore::IsLastPass() const {
    // A pass of no length never loops: it would loop forever within one step.
    return _duration <= 0.0 || (_loops >= 0 && _pass >= _loops - 1);
}

void TweenCore::MoveForward(double seconds, bool fire) {
    const std::uint32_t epoch = _epoch;
    Freeze();
    if (_delayElapsed < _delay) {
        const double room = _delay - _delayElapsed;
        // With a 0.5 s delay, a first step of 0.7 s uses up the delay and carries 0.2 s into the
        // first pass.
        _delayElapsed = seconds + TIME_TOLERANCE >= room ? _delay : _delayElapsed + seconds;
        seconds = std::max(0.0, seconds - room);
        if (_delayElapsed < _delay) return;
    }
    if (!_started) {
        _started = true;
        Startup();
        if (Interrupted(epoch)) return;
    }
    if (!NeedsEveryPass() || seconds > MAX_SHOWN_PASSES * _duration) SkipWholePasses(seconds);
    while (true) {
        // The next pass begins only when there is a further move, so the end of a pass is shown
        // before the jump. At 0.8 of a 1 s pass, a 0.5 s step renders 1.0 and then 0.3 of the next
        // pass.
        if (_passTime >= _duration && !IsLastPass()) {
            ++_pass;
            _passTime = 0.0;
            BeginPass(true);
            if (Interrupted(epoch)) return;
        }
        const double room = _duration - _passTime;
        _passTime = seconds + TIME_TOLERANCE >= room ? _duration : _passTime + seconds;
        seconds = std::max(0.0, seconds - room);
        RenderRaw(_passTime, fire);
        if (Interrupted(epoch)) return;
        if (seconds <= 0.0 || (_passTime >= _duration && IsLastPass())) break;
    }
    if (fire) {
        // Once per move, however many passes it crossed.
        Notify(&CallbackSlots::onUpdate);
        if (Interrupted(epoch)) return;
    }
    if (_passTime >= _duration && IsLastPass()) Finish(fire, epoch);
}

void TweenCore::MoveBackward(double seconds, bool fire) {
    const std::uint32_t epoch = _epoch;
    // Lets a nested tween finish again when the sequence plays over it a second time.
    _completed = false;
    if (!_started) {
        _delayElapsed = std::max(0.0, _delayElapsed - seconds);
        return;
    }
    while (seconds > 0.0) {
        if (_passTime <= 0.0) {
            if (_pass == 0) break;
            --_pass;
            _passTime = _duration;
            BeginPass(false);
            if (Interrupted(epoch)) return;
        }
        const double room = _passTime;
        _passTime = seconds >= room ? 0.0 : _passTime - seconds;
        seconds = std::max(0.0, seconds - room);
        RenderRaw(_passTime, fire);
        if (Interrupted(epoch)) return;
    }
    // Time is left over only at the very start of the first pass; it runs back into the delay.
    if (seconds > 0.0) _delayElapsed = std::max(0.0, _delayElapsed - seconds);
    if (fire) Notify(&CallbackSlots::onUpdate);
}

void TweenCore::RenderRaw(double passTime, bool fire) {
    // In a mirrored 2 s pass, 0.5 s gone by is shown as content time 1.5.
    Render(IsMirroredPass() ? _duration - passTime : passTime, fire);
}

void TweenCore::SkipWholePasses(double& seconds) {
    const double ahead = _passTime + seconds;
    // The usual case, a step within one or two passes, needs no division.
    if (_duration <= 0.0 || ahead + TIME_TOLERANCE < 2.0 * _duration) return;
    const double crossed = std::floor((ahead + TIME_TOLERANCE) / _duration);
    if (crossed < 2.0) return;
    // Land at the end of the pass before the one this step ends in.
    const double landing = static_cast<double>(_pass) + crossed - 1.0;
    if (_loops >= 0 && landing >= _loops - 1) {
        _pass = _loops - 1;
        _passTime = _duration;
        seconds = 0.0;
        return;
    }
    _pass = static_cast<std::int64_t>(landing);
    _passTime = _duration;
    seconds = std::max(0.0, ahead - crossed * _duration);
}

void TweenCore::Finish(bool fire, std::uint32_t epoch) {
    // Set before OnComplete, so a callback that rewinds the tween clears it again; the epoch check
    // then also keeps auto-kill from ending the restarted tween.
    _completed = true;
    if (fire && !_completeFired) {
        _completeFired = true;
        Notify(&CallbackSlots::onComplete);
        if (Interrupted(epoch)) return;
    }
    if (!_nested && _autoKill) Kill();
}

void TweenCore::Call(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out while it runs: the callback may assign a new one to its own slot.
    std::function<void()> running = std::move(slot);
    slot = nullptr;
    Call(static_cast<const std::function<void()>&>(running));
    // Puts the callback back for the next time, unless it assigned a new one while it ran.
    if (!slot) slot = std::move(running);
}

void TweenCore::Call(const std::function<void()>& callback) {
    if (!callback) return;
    // An exception ends here, so the move that made the call carries on.
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Errorf("A tween callback threw: {}", failure.what());
    } catch (...) {
        Log::Error("A tween callback threw: unknown exception");
    }
}

}  // namespace cf::detail
