#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

namespace cf::testing {

// A runner driven by hand. Steps are powers of two so that they add up exactly, and no longer
// than Time::MaxDelta, beyond which a frame would be clamped.
struct TweenDriver {
    static constexpr double STEP = 0.0625;

    Random random{7};
    Time time;
    TweenRunner runner{random, time};
    float value = 0.0f;  // a value for tweens to animate
    int writes = 0;      // how often `value` was written by a tween

    void Frame(double seconds) {
        time.BeginFrame(seconds);
        runner.Advance(time);
    }

    // Frames of at most `step` until `seconds` have passed.
    void RunFor(double seconds, double step = STEP) {
        while (seconds > 1e-12) {
            const double frame = std::min(step, seconds);
            Frame(frame);
            seconds -= frame;
        }
    }

    TweenHandle TweenValue(float end, float duration) {
        return runner.To<float>(
            [this] { return value; },
            [this](float v) {
                value = v;
                ++writes;
            },
            end, duration);
    }
};

struct TweenFixture : ::testing::Test, TweenDriver {};

}  // namespace cf::testing
