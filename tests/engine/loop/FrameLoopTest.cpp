/*
 * Checks the order of work within a frame and the clock that turns real time into whole steps.
 * Hooks, updates, timers and routines write to one shared list, which shows their order and the
 * frame they saw. The clock is tested alone, with a table of elapsed times and the step counts
 * they should give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/FixedStepClock.h"
#include "engine/loop/FrameLoop.h"

namespace cf {
namespace {

TEST(FrameLoop, RunsTheStagesOfAFrameInTheirFixedOrder) {
    Time time;
    UpdateList updates;
    Scheduler scheduler(time);
    FrameLoop loop(time, updates, scheduler);
    std::vector<std::string> stages;
    // Builds a callback that records its name and the frame number. The name is captured by copy
    // because the callback outlives this call.
    auto stage = [&](std::string name) {
        return [&stages, name](const Time& t) { stages.push_back(name + " " + std::to_string(t.FrameCount())); };
    };
    loop.SetInputHook(stage("input"));
    loop.SetTweenHook(stage("tweens"));
    loop.SetDestroyHook(stage("destroy"));
    loop.SetDrawHook(stage("draw"));
    auto update = updates.Add(stage("update"));
    // The period is half a step, so it comes due twice within the frame, yet a single firing is
    // expected.
    auto timer = scheduler.Every(Clock::Game, Time::FixedStep / 2, [&] { stages.push_back("timer " + std::to_string(time.FrameCount())); });
    // The list and the clock are passed as parameters, not captured: the lambda is a temporary
    // that is gone after this statement, while the routine lives on. Its first step runs to the
    // wait at once and records nothing.
    auto routine = scheduler.Start([](std::vector<std::string>& out, const Time& t) -> Routine {
        for (;;) {
            co_await NextFrame();
            out.push_back("routine " + std::to_string(t.FrameCount()));
        }
    }(stages, time));

    loop.Step(Time::FixedStep);
    // Every stage already sees frame 1: the clocks began the frame before anything else.
    EXPECT_EQ(stages, (std::vector<std::string>{"input 1", "update 1", "timer 1", "routine 1", "tweens 1", "destroy 1", "draw 1"}));
}

TEST(FrameLoop, ANestedStepIsRefused) {
    Time time;
    UpdateList updates;
    Scheduler scheduler(time);
    FrameLoop loop(time, updates, scheduler);
    LogCapture log;
    // The draw hook runs while the outer step is still in progress. The inner call must return
    // without starting a frame, or it would recurse without end.
    loop.SetDrawHook([&](const Time&) { loop.Step(Time::FixedStep); });
    loop.Step(Time::FixedStep);
    EXPECT_EQ(time.FrameCount(), 1u);
    EXPECT_TRUE(log.Contains("FrameLoop.Step called from inside a frame"));
}

struct AccumulateCase {
    std::vector<double> elapsed;  // real seconds per call
    std::vector<int> steps;       // steps returned per call
    bool owesStep = false;        // OweStep() before the first call
};

class FixedStepClockCases : public ::testing::TestWithParam<AccumulateCase> {};

TEST_P(FixedStepClockCases, TakesWholeStepsCarriesTheRestAndCapsBursts) {
    FixedStepClock clock;
    if (GetParam().owesStep) clock.OweStep();
    std::vector<int> steps;
    for (double elapsed : GetParam().elapsed) steps.push_back(clock.Accumulate(elapsed));
    EXPECT_EQ(steps, GetParam().steps);
    // Whatever the input, less than one whole step may be left over.
    EXPECT_LT(clock.Carried(), clock.Step());
}

constexpr double S = Time::FixedStep;

// For 1.5 steps twice, the first call returns 1 and carries a half, and the second has 2 whole
// steps. Negative time counts as none and leaves no debt, so the next full step still gives 1. An
// owed step isn't taken out of the carried time: after it, two halves still make one.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepClockCases, ::testing::Values(
    AccumulateCase{{S, S, S}, {1, 1, 1}},
    AccumulateCase{{S / 2, S / 2, S / 2, S / 2}, {0, 1, 0, 1}},
    AccumulateCase{{3 * S}, {3}},
    AccumulateCase{{1.5 * S, 1.5 * S}, {1, 2}},
    AccumulateCase{{1.0, S}, {5, 1}},  // a one-second stall: 5 steps, the surplus dropped
    AccumulateCase{{-1.0, S}, {0, 1}},
    AccumulateCase{{0.0, S / 2, S / 2}, {1, 0, 1}, true},  // the first frame at once, then in time
    AccumulateCase{{1.0}, {5}, true}));                    // an owed step doesn't lift the cap

}  // namespace
}  // namespace cf
