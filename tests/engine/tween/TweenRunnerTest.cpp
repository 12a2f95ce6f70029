/*
 * Tests the runner and its plain value tweens, from the first write to removal. A test creates a
 * tween, steps the clock by hand and checks the value, the number of writes and the callbacks.
 * Counting writes shows whether a tween still runs where the value alone would not. The groups
 * cover timing and loops, control through the handle, changes made from inside callbacks, links to
 * lifetimes and bad input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenFixture.h"

namespace cf {
namespace {

using testing::TweenDriver;
using testing::TweenFixture;
using Journal = std::vector<std::string>;

// The least that a tween can be linked to. Its lifetime ends through End or when the owner is
// destroyed.
struct Owner {
    Lifetime lifetime;
};

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, AValueTweenEndsExactlyAtItsEndAndThenGoes) {
    int completed = 0, killed = 0;
    TweenHandle tween = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear);
    tween.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });

    RunFor(0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(tween.IsPlaying());
    RunFor(0.75);
    // Compared exactly: the last write must be the end value itself, not a rounded result of the
    // easing.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);

    const int writesAtEnd = writes;
    RunFor(1.0);
    EXPECT_EQ(writes, writesAtEnd);
}

TEST_F(TweenBasics, TweensEaseOutQuadUnlessToldOtherwise) {
    TweenValue(10.0f, 1.0f);
    RunFor(0.5);
    // OutQuad gives 0.75 at half the time; a linear tween would be at 5.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenBasics, TheStartValueIsReadWhenTheDelayIsOver) {
    TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 4.0f;
    RunFor(0.25);
    EXPECT_EQ(writes, 0);
    // Changed during the delay, so a start read too early shows: from 6 the halfway value below is
    // 8, from 4 it would be 7.
    value = 6.0f;
    RunFor(0.25);
    EXPECT_FLOAT_EQ(value, 6.0f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

// One looped tween and what must be true after it has run for a given time. A case that is no
// longer active must also have completed exactly once.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double duration;  // seconds of one pass; the tween runs 0 -> 1 linearly
    double step;      // frame length
    double at;        // seconds run
    float expected;
    bool active;
};

const std::vector<LoopCase> LOOP_CASES = {
    {"restart, second pass", 2, LoopType::Restart, 1.0, 0.0625, 1.5, 0.5f, true},
    {"restart, end", 2, LoopType::Restart, 1.0, 0.0625, 2.0, 1.0f, false},
    {"yoyo, on the way back", 2, LoopType::Yoyo, 1.0, 0.0625, 1.25, 0.75f, true},
    {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 1.0, 0.0625, 2.0, 0.0f, false},
    {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 1.0, 0.0625, 3.0, 1.0f, false},
    {"endless restart", -1, LoopType::Restart, 1.0, 0.0625, 10.25, 0.25f, true},
    {"endless yoyo", -1, LoopType::Yoyo, 1.0, 0.0625, 11.25, 0.75f, true},
    {"one frame over many restart passes", -1, LoopType::Restart, 1.0 / 64, 3.25 / 64, 3.25 / 64, 0.25f, true},
    {"one frame over many yoyo passes", -1, LoopType::Yoyo, 1.0 / 64, 3.25 / 64, 3.25 / 64, 0.75f, true},
    {"one frame past the last pass", 3, LoopType::Yoyo, 1.0 / 64, 5.5 / 64, 5.5 / 64, 1.0f, false},
};

TEST(TweenLoops, ValuesAndEndsOfLoopedTweens) {
    for (const LoopCase& c : LOOP_CASES) {
        TweenDriver fixture;
        int completed = 0;
        TweenHandle tween = fixture.TweenValue(1.0f, static_cast<float>(c.duration))
                                .SetEase(Ease::Linear)
                                .SetLoops(c.loops, c.type)
                                .OnComplete([&] { ++completed; });
        fixture.RunFor(c.at, c.step);
        EXPECT_NEAR(fixture.value, c.expected, 1e-5f) << c.name;
        EXPECT_EQ(tween.IsActive(), c.active) << c.name;
        // OnComplete belongs to the end of the last pass, not to each pass, so a tween still
        // looping has not called it.
        EXPECT_EQ(completed, c.active ? 0 : 1) << c.name;
    }
}

using TweenControl = TweenFixture;

TEST_F(TweenControl, AKilledTweenNeverWritesAgain) {
    int completed = 0, killed = 0;
    TweenHandle tween = TweenValue(10.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    RunFor(0.25);
    const int writesAtKill = writes;
    const float valueAtKill = value;
    tween.Kill();
    // A second kill must do nothing, and OnKill must not run again.
    tween.Kill();
    RunFor(1.0);
    EXPECT_EQ(writes, writesAtKill);
    EXPECT_EQ(value, valueAtKill);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControl, KillWithCompleteJumpsToTheEndFirst) {
    Journal journal;
    // Notes the value at the moment of the call, which proves that the end value is written before
    // OnComplete runs. The journal also fixes the order of the two callbacks.
    TweenHandle tween = TweenValue(10.0f, 1.0f)
                            .OnComplete([&] { journal.push_back("complete at " + std::to_string(value)); })
                            .OnKill([&] { journal.push_back("kill"); });
    RunFor(0.25);
    tween.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(journal, (Journal{"complete at 10.000000", "kill"}));
}

TEST_F(TweenControl, PauseHoldsTheTweenAndPlayGoesOnFromThere) {
    TweenHandle tween = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear);
    RunFor(0.25);
    tween.Pause();
    // As long as the whole tween, so time counted during the pause would carry it to the end.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    tween.Resume();
    RunFor(0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenControl, RewindRestoresTheStartAndRestartPlaysItAgain) {
    int completed = 0;
    TweenHandle tween = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    value = 2.0f;
    RunFor(1.0);
    // Half a second of delay and half of the tween: midway from 2 to 10.
    EXPECT_FLOAT_EQ(value, 6.0f);

    tween.Rewind();
    // Restored by the call itself, without a frame in between.
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(tween.IsPlaying());
    RunFor(1.0);
    EXPECT_EQ(value, 2.0f);

    tween.Restart();
    RunFor(0.5);  // the delay again
    EXPECT_EQ(value, 2.0f);
    RunFor(1.0);
    EXPECT_EQ(value, 10.0f);
    // The first run was rewound before its end, so it must not count.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenControl, WithoutAutoKillACompletedTweenStaysForReplay) {
    int completed = 0;
    TweenHandle tween = TweenValue(10.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completed; });
    RunFor(1.0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completed, 1);

    tween.Restart();
    // Restart puts the start value back at once, before the next frame.
    EXPECT_EQ(value, 0.0f);
    RunFor(0.5);
    EXPECT_EQ(value, 10.0f);
    // Completion is reported again for the replay.
    EXPECT_EQ(completed, 2);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControl, GameClockTweensStandStillAtTimeScaleZeroUnscaledOnesGoOn) {
    float unscaled = 0.0f;
    TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);
    runner.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    bool gameCall = false, realCall = false;
    runner.DelayedCall(0.5f, [&] { gameCall = true; });
    runner.DelayedCall(0.5f, [&] { realCall = true; }, Clock::Unscaled);

    RunFor(0.25);
    // Both clocks have run 0.25 so far. From here on only unscaled time moves.
    time.SetTimeScale(0.0f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // 0.25 + 0.5 on the unscaled clock, which also takes the unscaled call past its 0.5.
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_FALSE(gameCall);
    EXPECT_TRUE(realCall);

    time.SetTimeScale(1.0f);
    // The scaled call kept its first 0.25 through the standstill, so this much more makes it due.
    RunFor(0.25);
    EXPECT_TRUE(gameCall);
}

using TweenReentrancy = TweenFixture;

TEST_F(TweenReentrancy, ATweenMayKillItselfOrAnotherFromItsCallbacks) {
    int selfKills = 0;
    TweenHandle self = TweenValue(1.0f, 0.0625f);
    // The kill comes while the tween is already ending, so OnKill could be reached twice; it must
    // run once.
    self.OnComplete([&] { self.Kill(); }).OnKill([&] { ++selfKills; });

    float later = 0.0f;
    int laterWrites = 0;
    TweenHandle victim = runner.To<float>([&] { return later; },
                                          [&](float v) {
                                              later = v;
                                              ++laterWrites;
                                          },
                                          1.0f, 1.0f);
    self.OnUpdate([&] {
        // The update callback sees the value just written. The tween lasts one frame, so the value
        // is 1 in that same frame.
        if (value == 1.0f) victim.Kill();
    });

    Frame(0.0625);
    // The victim comes later in the list: killed before its turn, it never wrote.
    EXPECT_EQ(laterWrites, 0);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(selfKills, 1);
    RunFor(1.0);
    EXPECT_EQ(laterWrites, 0);
}

TEST_F(TweenReentrancy, TweensMadeDuringAdvanceFirstMoveInTheNextFrame) {
    float made = 0.0f;
    TweenHandle spawned;
    TweenValue(1.0f, 0.0625f).OnComplete([&] {
        // Adds to the runner's tweens while it is going through them, which must not disturb the
        // pass or move the new tween in it.
        spawned = runner.To<float>([&] { return made; }, [&](float v) { made = v; }, 1.0f, 0.125f).SetEase(Ease::Linear);
    });
    Frame(0.0625);
    EXPECT_TRUE(spawned.IsActive());
    EXPECT_EQ(made, 0.0f);
    Frame(0.0625);
    // One frame of 0.0625 out of 0.125.
    EXPECT_FLOAT_EQ(made, 0.5f);
}

// Made by a per-frame callback, a timer or the input, before the runner's turn in the frame: the
// tween lasts as many frames as one made between frames, never one fewer.
TEST_F(TweenReentrancy, ATweenMadeEarlierInAFrameFirstMovesInTheNextFrame) {
    for (const bool insideFrame : {false, true}) {
        SCOPED_TRACE(insideFrame ? "made inside a frame" : "made between frames");
        value = 0.0f;
        if (insideFrame) time.BeginFrame(STEP);
        TweenHandle tween = TweenValue(1.0f, 4 * STEP).SetEase(Ease::Linear);
        // Finishes the frame in which the tween was made. Its time must not count, or this run
        // would be a step ahead of the other.
        if (insideFrame) runner.Advance(time);
        EXPECT_EQ(value, 0.0f);
        Frame(STEP);
        EXPECT_FLOAT_EQ(value, 0.25f);
        RunFor(2 * STEP);
        // Three of four steps done. A tween that had counted the frame of its making would have
        // ended here.
        EXPECT_TRUE(tween.IsActive());
        Frame(STEP);
        EXPECT_FLOAT_EQ(value, 1.0f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenReentrancy, AThrowingCallbackIsLoggedAndTheTweenStillEnds) {
    LogCapture capture;
    // The exception must not leave Frame, nor keep the tween from being removed.
    TweenHandle tween = TweenValue(1.0f, 0.0625f).OnComplete([] { throw std::runtime_error("boom"); });
    Frame(0.0625);
    EXPECT_TRUE(capture.Contains("A tween callback threw: boom"));
    EXPECT_FALSE(tween.IsActive());
}

using TweenLinks = TweenFixture;

TEST_F(TweenLinks, TheEndOfALinkedLifetimeKillsWithoutAnotherWrite) {
    auto owner = std::make_unique<Owner>();
    int killed = 0;
    TweenHandle tween = TweenValue(1.0f, 1.0f).SetLink(owner->lifetime).OnKill([&] { ++killed; });
    RunFor(0.25);
    const int writesAtEnd = writes;
    owner.reset();
    // Checked before another frame runs: the kill happens as the lifetime ends, not at the next
    // step.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(killed, 1);
    RunFor(1.0);
    EXPECT_EQ(writes, writesAtEnd);

    Owner ended;
    ended.lifetime.End();
    // Linking to a lifetime that is already over kills the tween at once, as no later end would
    // come to do it.
    EXPECT_FALSE(TweenValue(1.0f, 1.0f).SetLink(ended.lifetime).IsActive());
}

TEST_F(TweenLinks, ALifetimeWithManyFinishedTweensStillKillsTheLiveOnes) {
    Owner owner;
    std::vector<TweenHandle> live;
    for (int i = 0; i < 40; ++i) {
        // Every fourth tween is long, ten out of 40. The loop runs 40 * 0.0625 = 2.5 seconds, well
        // short of their 10, while the others end in their first frame.
        TweenHandle tween = TweenValue(1.0f, i % 4 == 0 ? 10.0f : 0.0625f).SetLink(owner.lifetime);
        if (i % 4 == 0) live.push_back(tween);
        Frame(0.0625);  // the short ones finish, so the shared entry gets tidied as it grows
    }
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_EQ(live.size(), 10u);
    for (const TweenHandle& tween : live) EXPECT_TRUE(tween.IsActive());
    owner.lifetime.End();
    for (const TweenHandle& tween : live) EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLinks, DisposablesAndCompositesKillTheirTweens) {
    CompositeDisposable composite;
    TweenHandle inComposite = TweenValue(1.0f, 1.0f);
    inComposite.AddTo(composite);
    TweenHandle viaHandle = TweenValue(1.0f, 1.0f);
    // Disposing this kills the tween, as disposing the composite does for the one added to it.
    Disposable stop = viaHandle.AsDisposable();
    composite.Dispose();
    stop.Dispose();
    EXPECT_FALSE(inComposite.IsActive());
    EXPECT_FALSE(viaHandle.IsActive());
}

TEST(TweenRunnerLifetime, ALifetimeMayOutliveTheRunner) {
    Random random;
    Time time;
    Owner owner;
    auto runner = std::make_unique<TweenRunner>(random, time);
    float value = 0.0f;
    TweenHandle tween =
        runner->To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetLink(owner.lifetime);
    // The runner goes first, with the link still in place. The handle must then report an ended
    // tween, and ending the lifetime afterwards must not reach into the destroyed runner.
    runner.reset();
    EXPECT_FALSE(tween.IsActive());
    owner.lifetime.End();
}

using TweenBadInput = TweenFixture;

TEST_F(TweenBadInput, MissingAccessorsAndNegativeDurationsAreReported) {
    LogCapture capture;
    // A null setter makes an empty std::function. It is reported, and the handle that comes back
    // is inactive.
    TweenHandle none = runner.To<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(capture.Contains("TweenRunner::To: a tween needs both a getter and a setter"));

    // Reported but not refused: the tween is still made, and the next frame takes it straight to
    // its end value.
    TweenValue(3.0f, -1.0f);
    EXPECT_TRUE(capture.Contains("TweenRunner::To: duration -1 is not a length of time"));
    Frame(0.0625);
    EXPECT_EQ(value, 3.0f);
}

}  // namespace
}  // namespace cf
