/*
 * Counts a duration down once per frame and reports when it runs out. SetDuration and Paused start
 * or stop one scheduler routine, which calls CountDown each frame. The routine keeps running after
 * the countdown ends, ready for the next SetDuration.
 */
#include "game/flow/MonoTimer.h"

#include <algorithm>

namespace cf {

MonoTimer::MonoTimer(const Time& time, Scheduler& scheduler, bool unscaledTimer)
    : _time(time), _scheduler(scheduler), _unscaledTimer(unscaledTimer) {}

float MonoTimer::CurrentTime() const { return static_cast<float>(_time.Now(TimerClock())); }

float MonoTimer::CurrentDeltaTime() const { return static_cast<float>(_time.Delta(TimerClock())); }

void MonoTimer::SetDuration(float duration) {
    // With 30 s left, 20 changes nothing and 40 gives 40.
    _timerDuration = std::max(_timerDuration, duration);
    if (!_timerRoutine.IsRunning()) StartRoutine();
}

void MonoTimer::Paused(bool isPaused) {
    if (isPaused)
        _timerRoutine.Stop();
    else if (!_timerRoutine.IsRunning())
        StartRoutine();
}

void MonoTimer::StartRoutine() { _timerRoutine = _scheduler.Start(_lifetime, TimerRoutine()); }

Routine MonoTimer::TimerRoutine() {
    // The frame it starts in has already gone by; counting begins with the next one.
    co_await NextFrame();
    for (;;) {
        CountDown();
        co_await NextFrame();
    }
}

void MonoTimer::CountDown() {
    // Once the countdown has run out, this keeps Fired from being sent every frame and holds
    // Passed still.
    if (_timerDuration <= 0.0f) return;
    const float delta = CurrentDeltaTime();
    _timerDuration -= delta;
    _passed += delta;
    // Last: a subscriber may destroy this timer.
    if (_timerDuration <= 0.0f) _fired.OnNext(Unit{});
}

void MonoTimer::FollowPause(const Observable<bool>& paused) {
    paused.Subscribe([this](const bool& isPaused) { Paused(isPaused); }).AddTo(_lifetime);
}

}  // namespace cf
