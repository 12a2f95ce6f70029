/*
 * Checks the life of coroutine routines run by the scheduler: starting, waiting, nesting, stopping
 * and failing. Start runs a routine up to its first wait, and the fixture's frames then advance
 * time and resume what is due. Tests watch the steps a routine records, and a probe local to its
 * body shows when its coroutine frame is destroyed. Routines take their outputs by reference, so
 * those variables must outlive them.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "SchedulerFixture.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace cf {
namespace {

using Steps = std::vector<std::string>;

// Records the number of the frame it resumed in, which tells the two clocks apart even when both
// waits have the same length.
Routine WaitThenMark(Clock clock, double seconds, std::vector<std::uint64_t>& resumedIn, const Time& time) {
    co_await Wait(clock, seconds);
    resumedIn.push_back(time.FrameCount());
}

Routine Ticker(int& ticks, int& destroyed) {
    // Lives in the coroutine frame, so it reports the frame's destruction although the loop never
    // ends.
    DestroyProbe probe(destroyed);
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

TEST_F(SchedulerTest, StartRunsTheFirstStepAtOnceThenResumesFromAdvance) {
    Steps steps;
    auto routine = [](Steps& out) -> Routine {
        out.push_back("first");
        co_await NextFrame();
        out.push_back("second");
        // This wait begins in the frame that reaches 0.05, so it is half over at 0.10 and done at
        // 0.15, the third frame.
        co_await WaitSeconds(0.1);
        out.push_back("third");
    };
    auto running = scheduler.Start(routine(steps));
    EXPECT_EQ(steps, Steps{"first"});
    Frame(0.05);
    EXPECT_EQ(steps, (Steps{"first", "second"}));
    Frame(0.05);
    EXPECT_EQ(steps.size(), 2u);
    Frame(0.05);
    EXPECT_EQ(steps, (Steps{"first", "second", "third"}));
    EXPECT_EQ(scheduler.RoutineCount(), 0u);  // a finished routine cleans up
}

TEST_F(SchedulerTest, WaitsOnTheGameClockStandStillAtTimeScaleZero) {
    std::vector<std::uint64_t> game, unscaled;
    int ticks = 0, destroyed = 0;
    // 0.2 seconds at 0.05 a frame is four frames. The unscaled wait ends in frame 4; the game wait
    // gains nothing in frames 1 to 10 and ends in frame 14.
    auto a = scheduler.Start(WaitThenMark(Clock::Game, 0.2, game, time));
    auto b = scheduler.Start(WaitThenMark(Clock::Unscaled, 0.2, unscaled, time));
    auto c = scheduler.Start(Ticker(ticks, destroyed));
    time.SetTimeScale(0.0f);
    Frames(10, 0.05);
    EXPECT_TRUE(game.empty());
    EXPECT_EQ(unscaled, std::vector<std::uint64_t>{4});
    EXPECT_EQ(ticks, 10);  // next-frame waits follow frames, not a clock

    time.SetTimeScale(1.0f);
    Frames(4, 0.05);
    EXPECT_EQ(game, std::vector<std::uint64_t>{14});
}

TEST_F(SchedulerTest, StoppingARoutineDestroysItsFrameAtOnce) {
    int ticks = 0, destroyed = 0;
    auto routine = scheduler.Start(Ticker(ticks, destroyed));
    Frames(2, 0.05);
    routine.Dispose();
    EXPECT_EQ(destroyed, 1);  // the local went with the frame, before any further frame
    Frames(3, 0.05);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

TEST_F(SchedulerTest, EndingTheOwnersLifetimeStopsItsRoutines) {
    int ticks = 0, destroyed = 0;
    Lifetime owner;
    // The owner's lifetime holds the routine here, and the handle only watches or stops it.
    RoutineHandle handle = scheduler.Start(owner, Ticker(ticks, destroyed));
    Frame(0.05);
    EXPECT_TRUE(handle.IsRunning());
    owner.End();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(destroyed, 1);
    Frames(3, 0.05);
    EXPECT_EQ(ticks, 1);

    // On an owner that has ended already the routine never runs.
    int lateTicks = 0, lateDestroyed = 0;
    EXPECT_FALSE(scheduler.Start(owner, Ticker(lateTicks, lateDestroyed)).IsRunning());
    // The body never began, so its probe was never built and can't report a destruction.
    EXPECT_EQ(lateDestroyed, 0);
}

Routine StopsItself(RoutineHandle& self, Steps& steps, int& destroyed) {
    DestroyProbe probe(destroyed);
    co_await NextFrame();
    steps.push_back("stopping");
    // The coroutine is executing at this point, so its frame can't be destroyed yet. Stop only
    // marks it, and the next wait is where it ends.
    self.Stop();
    steps.push_back("runs on to its next wait");
    co_await NextFrame();
    steps.push_back("never");
}

TEST_F(SchedulerTest, ARoutineStoppedFromInsideEndsAtItsNextWait) {
    Lifetime owner;
    Steps steps;
    int destroyed = 0;
    RoutineHandle self;
    // The routine gets a reference to a handle that is still empty, since Start runs the first
    // step before it returns. That is why the routine waits a frame before it uses the handle.
    self = scheduler.Start(owner, StopsItself(self, steps, destroyed));
    Frame(0.05);
    EXPECT_EQ(steps, (Steps{"stopping", "runs on to its next wait"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(self.IsRunning());
    Frames(2, 0.05);
    EXPECT_EQ(steps.size(), 2u);
}

// The two disposables are references filled in or replaced later; the wait at the top lets the
// test assign the victim before it is used.
Routine StopsAnotherAndStartsOne(Scheduler& scheduler, Disposable& victim, Disposable& started, Steps& steps) {
    co_await NextFrame();
    steps.push_back("a");
    victim.Dispose();
    started = scheduler.Start([](Steps& out) -> Routine {
        out.push_back("c first");
        co_await NextFrame();
        out.push_back("c second");
    }(steps));
}

// The name is taken by value so that the coroutine frame owns a copy; a reference to the caller's
// temporary string would dangle after the first wait.
Routine Marks(Steps& steps, std::string name) {
    for (;;) {
        co_await NextFrame();
        steps.push_back(name);
    }
}

TEST_F(SchedulerTest, RoutinesStopAndStartOthersFromTheirBodies) {
    Steps steps;
    Disposable victim, started;
    auto a = scheduler.Start(StopsAnotherAndStartsOne(scheduler, victim, started, steps));
    victim = scheduler.Start(Marks(steps, "b"));
    Frame(0.05);
    // b was due in the same frame, after a: stopped before its turn. c ran its first step at
    // once but, started during Advance, waits for the next frame.
    EXPECT_EQ(steps, (Steps{"a", "c first"}));
    Frame(0.05);
    EXPECT_EQ(steps, (Steps{"a", "c first", "c second"}));
}

TEST_F(SchedulerTest, WaitUntilTestsItsConditionOncePerFrameFromTheNextFrame) {
    int checks = 0;
    bool open = true;  // already true when the wait begins: still resumes only next frame
    bool through = false;
    auto routine = [](int& count, bool& gate, bool& done) -> Routine {
        // The condition refers to the routine's own parameters, which stay valid because they live
        // in the suspended coroutine frame.
        co_await WaitUntil([&] {
            ++count;
            return gate;
        });
        done = true;
    };
    auto running = scheduler.Start(routine(checks, open, through));
    EXPECT_FALSE(through);
    EXPECT_EQ(checks, 0);
    Frame(0.05);
    EXPECT_TRUE(through);
    EXPECT_EQ(checks, 1);

    checks = 0;
    open = false;
    through = false;
    auto again = scheduler.Start(routine(checks, open, through));
    time.SetTimeScale(0.0f);  // conditions are tested whatever the time scale
    Frames(5, 0.05);
    // One test per frame while the gate is closed; the frame that finds it open makes the sixth.
    EXPECT_EQ(checks, 5);
    open = true;
    Frame(0.05);
    EXPECT_TRUE(through);
    EXPECT_EQ(checks, 6);
}

Routine Inner(Steps& steps, int& destroyed) {
    DestroyProbe probe(destroyed);
    steps.push_back("inner start");
    co_await WaitSeconds(0.1);
    steps.push_back("inner end");
}

Routine Outer(Steps& steps, int& destroyed) {
    steps.push_back("outer start");
    // Awaiting starts the inner routine at once, in the same step. When it ends, this one goes on
    // in that same frame without waiting for another.
    co_await Inner(steps, destroyed);
    steps.push_back("outer after inner");
    co_await NextFrame();
    steps.push_back("outer end");
}

TEST_F(SchedulerTest, AnAwaitedRoutineRunsToItsEndInsideTheOuterOne) {
    Steps steps;
    int destroyed = 0;
    auto routine = scheduler.Start(Outer(steps, destroyed));
    EXPECT_EQ(steps, (Steps{"outer start", "inner start"}));
    // Half of the inner wait has passed, so neither routine moves; the second frame completes the
    // 0.1 seconds.
    Frame(0.05);
    EXPECT_EQ(steps.size(), 2u);
    Frame(0.05);
    EXPECT_EQ(steps, (Steps{"outer start", "inner start", "inner end", "outer after inner"}));
    // The inner frame is gone while the outer routine is still waiting for its last step.
    EXPECT_EQ(destroyed, 1);
    Frame(0.05);
    EXPECT_EQ(steps.back(), "outer end");
}

// The handle covers only the outer routine, but its coroutine frame owns the awaited one, so both
// go together.
TEST_F(SchedulerTest, StoppingTheOuterRoutineDestroysTheInnerOne) {
    Steps steps;
    int destroyed = 0;
    auto routine = scheduler.Start(Outer(steps, destroyed));
    routine.Dispose();
    EXPECT_EQ(destroyed, 1);
    Frames(3, 0.05);
    EXPECT_EQ(steps, (Steps{"outer start", "inner start"}));
}

// Throws after a wait, so the failure surfaces while the scheduler is resuming routines and not
// inside Start.
Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
}

TEST_F(SchedulerTest, ExceptionsPassToTheAwaiterOrAreLoggedAndEndTheRoutine) {
    LogCapture log;
    std::string caught;
    // An awaited routine's exception is rethrown at the co_await, where an ordinary try block can
    // catch it.
    auto catching = [](std::string& out) -> Routine {
        try {
            co_await Throws();
        } catch (const std::runtime_error& ex) {
            out = ex.what();
        }
    };
    auto a = scheduler.Start(catching(caught));
    int destroyed = 0;
    // With no catch the exception leaves the outermost routine. The scheduler then logs it and
    // destroys the coroutine frames, and the other routine isn't disturbed.
    auto uncaught = [](int& gone) -> Routine {
        DestroyProbe probe(gone);
        co_await Throws();
    };
    auto b = scheduler.Start(uncaught(destroyed));
    Frame(0.05);
    EXPECT_EQ(caught, "inner failure");
    EXPECT_TRUE(log.Contains("A routine threw and ended: inner failure"));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

TEST_F(SchedulerTest, AConditionThatThrowsEndsItsRoutine) {
    LogCapture log;
    int destroyed = 0;
    auto routine = [](int& gone) -> Routine {
        DestroyProbe probe(gone);
        // The exception comes from the scheduler's check of the condition, not from the routine's
        // body, so it has a log message of its own.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    };
    auto running = scheduler.Start(routine(destroyed));
    Frame(0.05);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.Contains("A routine's wait condition threw; the routine ends: bad condition"));
}

TEST_F(SchedulerTest, TimersFireBeforeRoutinesAndRoutinesResumeInStartOrder) {
    Steps steps;
    auto first = scheduler.Start(Marks(steps, "routine 1"));
    auto second = scheduler.Start(Marks(steps, "routine 2"));
    // Added last but first in the result: timers go ahead of routines whatever the order of the
    // calls.
    auto timer = scheduler.NextFrame([&] { steps.push_back("timer"); });
    Frame(0.05);
    EXPECT_EQ(steps, (Steps{"timer", "routine 1", "routine 2"}));
}

TEST(Scheduler, DestroyingTheSchedulerDestroysTheFramesStillRunning) {
    Time time;
    int ticks = 0, destroyed = 0;
    // Declared outside the inner block so that it outlives the scheduler.
    Disposable routine;
    {
        Scheduler scheduler(time);
        routine = scheduler.Start(Ticker(ticks, destroyed));
    }
    EXPECT_EQ(destroyed, 1);
    // The routine is already gone along with its scheduler, and a late Dispose must cope with
    // that.
    routine.Dispose();
}

}  // namespace
}  // namespace cf
