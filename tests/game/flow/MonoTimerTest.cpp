/*
 * Checks a countdown timer by stepping a clock and a scheduler one frame at a time and comparing
 * the time left, the time passed and how often it fired. The fixture owns all three and counts the
 * events; the parameterised suite runs one countdown per row, while the other tests cover repeated
 * starts, pausing, a restart after firing and destruction from within the event. Routine counts
 * show whether the timer's routine is running, gone or doubled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "game/flow/MonoTimer.h"

namespace cf {
namespace {

// Steps of 1/16 s keep the float arithmetic exact, so "reaches 0" means exactly that.
constexpr double STEP = 0.0625;

class MonoTimerTest : public ::testing::Test {
protected:
    explicit MonoTimerTest(bool unscaled = false) : timer(time, scheduler, unscaled) {
        fired = timer.Fired().Subscribe([this](const Unit&) { ++firedCount; });
    }
    void Frames(int count, double delta = STEP) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(delta);
            scheduler.Advance();
        }
    }

    // The scheduler is built from the clock and the timer from both, so this order of declaration
    // must stay.
    Time time;
    Scheduler scheduler{time};
    MonoTimer timer;
    int firedCount = 0;
    Disposable fired;
};

struct CountdownCase {
    bool unscaledTimer;
    float timeScale;
    float duration;       // seconds given to SetDuration
    int frames;           // frames of STEP run afterwards
    // Left unclamped when a frame overshoots, so it can end below 0; in each row it and passed add
    // up to duration.
    float timerDuration;  // expected afterwards
    float passed;
    int fired;

    friend std::ostream& operator<<(std::ostream& out, const CountdownCase& c) {
        return out << (c.unscaledTimer ? "unscaled" : "scaled") << " timer at scale " << c.timeScale << ", " << c.duration
                   << " s over " << c.frames << " frames";
    }
};

class MonoTimerCountdown : public MonoTimerTest, public ::testing::WithParamInterface<CountdownCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used here.
    MonoTimerCountdown() : MonoTimerTest(GetParam().unscaledTimer) {}
};

TEST_P(MonoTimerCountdown, CountsOnItsClockAndFiresOncePerCountdown) {
    const auto& c = GetParam();
    time.SetTimeScale(c.timeScale);
    timer.SetDuration(c.duration);
    Frames(c.frames);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), c.timerDuration);
    EXPECT_FLOAT_EQ(timer.Passed(), c.passed);
    EXPECT_EQ(firedCount, c.fired);
}

// At half scale four frames count 4 x 0.0625 x 0.5 = 0.125 s, which leaves 0.125 s of 0.25 s. In
// the 0.2 s row three frames leave 0.0125 s, so the fourth ends at -0.05 s.
INSTANTIATE_TEST_SUITE_P(Cases, MonoTimerCountdown, ::testing::Values(
    CountdownCase{false, 1.0f, 0.25f, 3, 0.0625f, 0.1875f, 0},
    CountdownCase{false, 1.0f, 0.25f, 4, 0.0f, 0.25f, 1},        // fires in the frame it reaches 0
    CountdownCase{false, 1.0f, 0.2f, 4, -0.05f, 0.25f, 1},       // or drops below it
    CountdownCase{false, 1.0f, 0.25f, 12, 0.0f, 0.25f, 1},       // then idles: Passed stands still
    CountdownCase{false, 0.5f, 0.25f, 4, 0.125f, 0.125f, 0},
    CountdownCase{false, 0.0f, 0.25f, 12, 0.25f, 0.0f, 0},       // a paused game freezes a scaled timer
    CountdownCase{true, 0.0f, 0.25f, 4, 0.0f, 0.25f, 1},         // but not an unscaled one
    CountdownCase{false, 1.0f, 0.0f, 4, 0.0f, 0.0f, 0}));        // nothing to count: never fires

TEST_F(MonoTimerTest, SetDurationNeverShortensARunningCountdown) {
    timer.SetDuration(50.0f);
    timer.SetDuration(30.0f);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 50.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 50.0f - STEP);  // one routine, counting once per frame
}

TEST_F(MonoTimerTest, TheFrameItStartsInDoesNotCount) {
    Frames(1);
    timer.SetDuration(1.0f);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 1.0f - STEP);
}

TEST_F(MonoTimerTest, LosingFocusStopsTheCountdownAndRegainingItGoesOnWhereItStopped) {
    Subject<bool> appPaused;  // as the runtime sends focus and background events
    timer.FollowPause(appPaused.AsObservable());
    timer.SetDuration(1.0f);
    Frames(2);
    appPaused.OnNext(true);
    Frames(5);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 1.0f - 2 * STEP);
    EXPECT_FLOAT_EQ(timer.Passed(), 2 * STEP);
    // The pause removes the routine from the scheduler rather than leaving it to idle.
    EXPECT_EQ(scheduler.RoutineCount(), 0u);

    appPaused.OnNext(false);
    timer.Paused(false);  // already running: no second routine
    Frames(1);
    // Three counted frames leave 0.8125 s; a second routine would have taken a further step and
    // left 0.75 s.
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 1.0f - 3 * STEP);
    EXPECT_EQ(scheduler.RoutineCount(), 1u);
}

TEST_F(MonoTimerTest, AdWatchedRestartsPassedAndANewCountdownFiresAgain) {
    timer.SetDuration(0.125f);
    Frames(2);
    ASSERT_EQ(firedCount, 1);
    timer.AdWatched();
    EXPECT_FLOAT_EQ(timer.Passed(), 0.0f);
    EXPECT_FLOAT_EQ(timer.TimerDuration(), 0.0f);

    timer.SetDuration(0.125f);
    Frames(2);
    EXPECT_EQ(firedCount, 2);
    // Counts from AdWatched on: 0.125 s, not the 0.25 s of both countdowns.
    EXPECT_FLOAT_EQ(timer.Passed(), 0.125f);
}

TEST(MonoTimer, DestroyingTheTimerStopsItsRoutineEvenFromItsOwnFiredEvent) {
    Time time;
    Scheduler scheduler(time);
    auto timer = std::make_unique<MonoTimer>(time, scheduler);
    auto destroyOnFire = timer->Fired().Subscribe([&](const Unit&) { timer.reset(); });
    timer->SetDuration(0.0625f);
    // The first frame uses up the 0.0625 s, fires and destroys the timer in the callback; the
    // other two show that the scheduler goes on with the routine gone.
    for (int i = 0; i < 3; ++i) {
        time.BeginFrame(STEP);
        scheduler.Advance();
    }
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

}  // namespace
}  // namespace cf
