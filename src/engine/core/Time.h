#pragma once

#include <cstdint>

namespace cf {

// Which clock a timer, routine or tween follows.
enum class Clock {
    Game,      // scaled by the time scale; stands still at a scale of 0
    Unscaled,  // real time, clamped per frame; runs while the game is paused
};

// The two clocks of one run and the frame counter. Advanced once per frame by the frame loop;
// everything else only reads it. Game rules never read the wall clock, only this.
class Time {
public:
    static constexpr double FixedStep = 1.0 / 60.0;  // seconds per logic step
    static constexpr double MaxDelta = 0.1;          // a longer real frame counts as this much

    // Starts a new frame that lasted `unscaledDelta` real seconds.
    void BeginFrame(double unscaledDelta);

    double UnscaledTime() const { return _unscaledTime; }    // seconds since start
    double UnscaledDeltaTime() const { return _unscaledDelta; }  // seconds this frame
    double GameTime() const { return _gameTime; }            // seconds of game time since start
    double DeltaTime() const { return _gameDelta; }          // game seconds this frame
    std::uint64_t FrameCount() const { return _frameCount; } // frames begun so far

    double Now(Clock clock) const { return clock == Clock::Game ? _gameTime : _unscaledTime; }
    double Delta(Clock clock) const { return clock == Clock::Game ? _gameDelta : _unscaledDelta; }

    // 1 is normal speed, 0 stops game time. Negative values are taken as 0.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

private:
    double _unscaledTime = 0.0;
    double _unscaledDelta = 0.0;
    double _gameTime = 0.0;
    double _gameDelta = 0.0;
    float _timeScale = 1.0f;
    std::uint64_t _frameCount = 0;
};

}  // namespace cf
