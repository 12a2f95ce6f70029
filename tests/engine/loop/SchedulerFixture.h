#pragma once

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"

namespace cf {

// A scheduler driven by hand: each Frame() begins a frame of `delta` real seconds and advances
// the scheduler, as the frame loop does.
class SchedulerTest : public ::testing::Test {
protected:
    void Frame(double delta) {
        time.BeginFrame(delta);
        scheduler.Advance();
    }
    void Frames(int count, double delta) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }

    Time time;
    Scheduler scheduler{time};
};

// Counts its destructions, to see a routine's locals go when its frame is destroyed.
struct DestroyProbe {
    int* destroyed;
    explicit DestroyProbe(int& counter) : destroyed(&counter) {}
    DestroyProbe(const DestroyProbe&) = delete;
    DestroyProbe& operator=(const DestroyProbe&) = delete;
    ~DestroyProbe() { ++*destroyed; }
};

}  // namespace cf
