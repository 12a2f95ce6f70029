/*
 * Checks that game time and unscaled time part at scale zero, that long frames are cut, and that
 * equal seeds give equal random sequences.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace cf {
namespace {

TEST(Time, ScaleZeroStopsGameTimeOnly) {
    Time time;
    time.BeginFrame(Time::FixedStep);
    time.SetTimeScale(0.0f);
    time.BeginFrame(Time::FixedStep);
    // Only the first frame counted for game time; unscaled time and the frame number took both.
    EXPECT_DOUBLE_EQ(time.GameTime(), Time::FixedStep);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 2 * Time::FixedStep);
    EXPECT_EQ(time.FrameCount(), 2u);
}

TEST(Time, LongFramesAreClamped) {
    Time time;
    time.BeginFrame(5.0);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), Time::MaxDelta);
}

TEST(Random, SameSeedSameSequenceAndValuesStayInClosedRange) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        float v = a.Value();
        EXPECT_EQ(v, b.Value());
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    // With both ends equal, one value is possible.
    EXPECT_EQ(a.Range(3, 3), 3);
}

}  // namespace
}  // namespace cf
