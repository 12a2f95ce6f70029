/*
 * Steps a scheduler by hand and checks in which frame, in what order and how often timers and
 * next-frame callbacks run. The callbacks append to a local vector or bump a counter, and the test
 * compares that record after stepping the clock. Frame numbers are counted from 1, so an expected
 * 4 means the fourth BeginFrame. A timer is looked at only in Advance(), so the tests that care
 * about the moment of creation call BeginFrame() and Advance() separately and register in between.
 */
#include <ostream>
#include <string>
#include <vector>

#include "SchedulerFixture.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace cf {
namespace {

// One row of the table below. The expected frame is the delay divided by the step, rounded up and
// at least 1: 0.25 s by 0.1 s gives 3.
struct OneShotCase {
    Clock clock;
    double delay;         // seconds
    double step;          // seconds per frame
    std::uint64_t frame;  // the frame it must fire in

    // GoogleTest prints parameters through this operator, so a failing case reads "game 0.25 s by
    // 0.1 s".
    friend std::ostream& operator<<(std::ostream& out, const OneShotCase& c) {
        return out << (c.clock == Clock::Game ? "game " : "unscaled ") << c.delay << " s by " << c.step << " s";
    }
};

// SchedulerTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OneShotTimer : public SchedulerTest, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShotTimer, FiresOnceInTheFirstFrameAtOrPastItsDelay) {
    const auto& c = GetParam();
    std::vector<std::uint64_t> firedIn;
    auto timer = scheduler.After(c.clock, c.delay, [&] { firedIn.push_back(time.FrameCount()); });
    EXPECT_TRUE(firedIn.empty()) << "fired inside the call that made it";
    // Twice the latest frame in the table (20), so a timer that fired again would leave a second
    // entry.
    Frames(40, c.step);
    EXPECT_EQ(firedIn, std::vector<std::uint64_t>{c.frame});
    EXPECT_EQ(scheduler.TimerCount(), 0u);
}

// A delay that is a whole number of steps must fire on that very frame, not one later through
// rounding. Zero and negative delays both mean the first frame.
INSTANTIATE_TEST_SUITE_P(Delays, OneShotTimer, ::testing::Values(
    OneShotCase{Clock::Game, 0.2, 0.05, 4},
    OneShotCase{Clock::Game, 0.2, 0.1, 2},
    OneShotCase{Clock::Game, 0.25, 0.1, 3},
    OneShotCase{Clock::Game, 0.0, 0.05, 1},
    OneShotCase{Clock::Game, -1.0, 0.05, 1},
    OneShotCase{Clock::Game, 0.05, Time::FixedStep, 3},
    OneShotCase{Clock::Unscaled, 0.2, 0.05, 4},
    OneShotCase{Clock::Unscaled, 1.0, 0.05, 20}));

TEST_F(SchedulerTest, RepeatingTimerKeepsItsPhaseWhenTheStepDoesNotDivideThePeriod) {
    std::vector<std::uint64_t> firedIn;
    auto timer = scheduler.Every(Clock::Game, 0.3, [&] { firedIn.push_back(time.FrameCount()); });
    // The step is 1/16 s, which a double holds exactly, so 1000 frames add up to 62.5 s with no
    // drift.
    Frames(1000, 0.0625);
    // Due at 0.3 k, that is 4.8 k frames: frames 5, 10, 15, 20, 24. Restarting from "now" would
    // fire every fifth frame: 25 for the fifth firing and 200 firings in all.
    ASSERT_GE(firedIn.size(), 5u);
    EXPECT_EQ(std::vector<std::uint64_t>(firedIn.begin(), firedIn.begin() + 5), (std::vector<std::uint64_t>{5, 10, 15, 20, 24}));
    // The 208th firing is due at 62.4 s; the next, at 62.7 s, lies past the end.
    EXPECT_EQ(firedIn.size(), 208u);  // floor(62.5 / 0.3)
}

TEST_F(SchedulerTest, PeriodShorterThanAFrameFiresOncePerFrameAndStaysOnItsGrid) {
    int fired = 0;
    auto timer = scheduler.Every(Clock::Game, 1.0 / 32, [&] { ++fired; });
    // The periods missed at 1/32 and 2/32 are dropped, not made up for in the short frames that
    // follow.
    Frame(3.0 / 32);  // covers three periods: fires once, the next is due at 4/32
    EXPECT_EQ(fired, 1);
    Frame(1.0 / 64);  // 7/64
    EXPECT_EQ(fired, 1);
    Frame(1.0 / 64);  // 8/64 = 4/32
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesGameTimersButNotUnscaledOnesOrNextFrame) {
    int game = 0, unscaled = 0, nextFrame = 0, zeroGame = 0;
    auto a = scheduler.Every(Clock::Game, 0.1, [&] { ++game; });
    auto b = scheduler.Every(Clock::Unscaled, 0.1, [&] { ++unscaled; });
    time.SetTimeScale(0.0f);
    auto c = scheduler.NextFrame([&] { ++nextFrame; });
    // A zero delay still needs game time to move, so this one waits for as long as the scale is
    // zero.
    auto d = scheduler.After(Clock::Game, 0.0, [&] { ++zeroGame; });
    Frames(10, 0.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(zeroGame, 0);
    EXPECT_EQ(unscaled, 10);
    EXPECT_EQ(nextFrame, 1);

    time.SetTimeScale(1.0f);
    Frame(0.1);
    EXPECT_EQ(zeroGame, 1);
    EXPECT_EQ(game, 1);  // game time resumes where it stopped: 0.1 s in
}

// At scale 2 a frame of 0.1 s is 0.2 s of game time, so 0.4 s takes two frames instead of four.
TEST_F(SchedulerTest, GameTimersFollowTheTimeScale) {
    int fired = 0;
    time.SetTimeScale(2.0f);
    auto timer = scheduler.After(Clock::Game, 0.4, [&] { ++fired; });
    Frame(0.1);
    EXPECT_EQ(fired, 0);
    Frame(0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, CancellingInsideCallbacks) {
    int selfCancelling = 0, victim = 0;
    Disposable self;
    Disposable other = scheduler.Every(Clock::Game, 0.1, [&] { ++victim; });
    // Due at 0.05 s against 0.1 s for `other`, so it goes first in the 0.1 s frame although it was
    // created second.
    self = scheduler.Every(Clock::Game, 0.05, [&] {
        ++selfCancelling;
        // The callback still reads its captures after this, so the closure must survive until it
        // returns.
        self.Dispose();
        other.Dispose();  // due in the same frame, later in order: must not run
    });
    Frames(5, 0.1);
    EXPECT_EQ(selfCancelling, 1);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(scheduler.TimerCount(), 0u);
}

TEST_F(SchedulerTest, WorkScheduledDuringAdvanceWaitsForTheNextFrame) {
    std::vector<std::string> log;
    Disposable inner;
    auto outer = scheduler.After(Clock::Game, 0.0, [&] {
        log.push_back("outer");
        // Already due when it is made; were it run in the same Advance(), a callback that rearms
        // itself with no delay would never let the frame end.
        inner = scheduler.After(Clock::Game, 0.0, [&] { log.push_back("inner"); });
    });
    Frame(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"outer"});
    Frame(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

// Made by a per-frame callback, before the scheduler's turn in the frame, a timer still waits
// for the next frame, even with nothing left to wait.
TEST_F(SchedulerTest, WorkScheduledEarlierInTheFrameWaitsForTheNextFrame) {
    std::vector<std::string> log;
    time.BeginFrame(0.05);
    auto now = scheduler.After(Clock::Game, 0.0, [&] { log.push_back("game 0"); });
    auto unscaled = scheduler.After(Clock::Unscaled, 0.0, [&] { log.push_back("unscaled 0"); });
    auto next = scheduler.NextFrame([&] { log.push_back("next frame"); });
    // The delay counts from the moment of creation, 0.05 s, so it is due at 0.15 s, in the third
    // frame.
    auto tenth = scheduler.After(Clock::Game, 0.1, [&] { log.push_back("game 0.1"); });
    scheduler.Advance();
    EXPECT_TRUE(log.empty());
    Frame(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "game 0", "unscaled 0"}));
    Frame(0.05);
    EXPECT_EQ(log.back(), "game 0.1");
}

TEST_F(SchedulerTest, DueTimersFireByClockThenDueTimeThenCreation) {
    std::vector<std::string> order;
    time.BeginFrame(0.05);
    // Has the earliest due time of the four timers but fires last, since game timers go before
    // unscaled ones.
    auto u = scheduler.After(Clock::Unscaled, 0.01, [&] { order.push_back("unscaled"); });
    auto late = scheduler.After(Clock::Game, 0.04, [&] { order.push_back("game 0.04"); });
    auto early = scheduler.After(Clock::Game, 0.02, [&] { order.push_back("game 0.02"); });
    auto tieA = scheduler.After(Clock::Game, 0.04, [&] { order.push_back("game 0.04 second"); });
    auto next = scheduler.NextFrame([&] { order.push_back("next frame"); });
    Frame(0.05);
    EXPECT_EQ(order, (std::vector<std::string>{"next frame", "game 0.02", "game 0.04", "game 0.04 second", "unscaled"}));
}

TEST_F(SchedulerTest, EndingTheOwnersLifetimeCancelsItsTimers) {
    int fired = 0;
    {
        Lifetime owner;
        scheduler.Every(Clock::Game, 0.05, [&] { ++fired; }).AddTo(owner);
        Frame(0.05);
    }
    Frames(3, 0.05);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, ATimerThatThrowsIsLoggedAndTheOthersStillFire) {
    LogCapture log;
    int throws = 0, after = 0;
    // Created before `good` with the same due times, so it throws first each frame and would take
    // `good` down with it if the exception got out of Advance().
    auto bad = scheduler.Every(Clock::Game, 0.05, [&] {
        ++throws;
        throw std::runtime_error("boom");
    });
    auto good = scheduler.Every(Clock::Game, 0.05, [&] { ++after; });
    Frames(2, 0.05);
    EXPECT_EQ(throws, 2);  // a repeating timer goes on
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(log.Contains("A timer callback threw: boom"));
}

TEST_F(SchedulerTest, BadPeriodIsReportedAndFiresEveryFrame) {
    LogCapture log;
    int fired = 0;
    auto timer = scheduler.Every(Clock::Game, 0.0, [&] { ++fired; });
    Frames(3, 0.05);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(log.Contains("Scheduler.Every: period must be above 0"));
}

TEST(Scheduler, HandlesOutlivingTheSchedulerDoNothing) {
    Time time;
    int fired = 0;
    // Declared outside the block so that it outlives the scheduler; Dispose() then has no
    // scheduler left to reach.
    Disposable timer;
    {
        Scheduler scheduler(time);
        timer = scheduler.Every(Clock::Game, 0.05, [&] { ++fired; });
    }
    timer.Dispose();
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace cf
