/*
 * Tests sequences, which place tweens, callbacks, gaps and other sequences on one timeline. Most
 * tests build a sequence, step the runner by hand and then compare floats or a journal of callback
 * names in the order they fired. Covered are placement, loops, easing of the whole timeline, kills
 * from several sides, rewinding and the refusal of changes after the start. Contents have to be
 * added before the first frame that moves the sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenFixture.h"

namespace cf {
namespace {

using Journal = std::vector<std::string>;

struct SequenceFixture : testing::TweenFixture {
    Journal journal;

    // A linear tween of `target` to `end`, noting its completion as `name`.
    TweenHandle Linear(float& target, float end, float duration, const char* name = nullptr) {
        // The target is captured by reference and must outlive the tween. Its start value comes
        // from the getter, not from an argument.
        TweenHandle tween = runner.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end,
                                             duration);
        tween.SetEase(Ease::Linear);
        // The pointer itself is captured, so the name must stay valid until the tween completes;
        // string literals do.
        if (name != nullptr) tween.OnComplete([this, name] { journal.push_back(name); });
        return tween;
    }

    std::function<void()> Note(const char* name) {
        return [this, name] { journal.push_back(name); };
    }
};

TEST_F(SequenceFixture, AppendedTweensStartWhereThePreviousOneEnded) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(x, 1.0f, 1.0f)).Append(Linear(x, 3.0f, 1.0f));
    RunFor(1.5);
    // Halfway from 1 to 3. Had the second tween read its start when appended, it would run from 0
    // and give 1.5.
    EXPECT_FLOAT_EQ(x, 2.0f);
    RunFor(0.5);
    EXPECT_EQ(x, 3.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, AppendJoinInsertAndIntervalsPlaceTheItems) {
    // Starting at -1 tells an item that has not begun from one that has: halfway to 1 is 0.
    float a = -1.0f, b = -1.0f, c = -1.0f, d = -1.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(a, 1.0f, 1.0f));        // 0 .. 1
    sequence.Join(Linear(b, 1.0f, 0.5f));          // 0 .. 0.5
    sequence.AppendInterval(0.5f);                 // 1 .. 1.5
    sequence.Append(Linear(c, 1.0f, 0.5f));        // 1.5 .. 2
    // The tween's own delay adds to its insert position: 0.25 + 0.25 = 0.5.
    sequence.Insert(0.25f, Linear(d, 1.0f, 0.5f).SetDelay(0.25f));  // 0.5 .. 1
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    RunFor(0.5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(d, -1.0f);  // starts just now, from -1
    RunFor(0.25);
    EXPECT_FLOAT_EQ(d, 0.0f);
    EXPECT_EQ(c, -1.0f);  // not reached yet: untouched
    // The timeline is now at 1.75, half of the way through c's stretch from 1.5 to 2.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(c, 0.0f);
}

TEST_F(SequenceFixture, CallbacksFireOnceEachInTimeOrderEvenWhenOneStepJumpsOverThem) {
    float x = 0.0f;
    Sequence inner = runner.CreateSequence();
    // Ends up at 0.04 on the outer timeline, because inner is inserted at 0.025 and 0.025 + 0.015
    // = 0.04.
    inner.InsertCallback(0.015f, Note("inner at 0.04"));

    Sequence sequence = runner.CreateSequence();
    // Added out of time order on purpose of the check: firing must follow the timeline, not the
    // order of the calls.
    sequence.InsertCallback(0.03f, Note("at 0.03"));
    sequence.InsertCallback(0.01f, Note("at 0.01"));
    sequence.Insert(0.0f, Linear(x, 1.0f, 0.02f, "tween ends at 0.02"));
    sequence.Insert(0.025f, inner);
    // The end of the sequence is 0.04 at this point, set by inner. Both callbacks share that time,
    // and the nested one must come first.
    sequence.AppendCallback(Note("appended at 0.04"));
    sequence.OnComplete(Note("complete"));
    const Journal pass = {"at 0.01", "tween ends at 0.02", "at 0.03", "inner at 0.04", "appended at 0.04"};

    Frame(0.05);
    Journal expected = pass;
    expected.push_back("complete");
    EXPECT_EQ(journal, expected);
}

TEST_F(SequenceFixture, LoopedSequencesFireTheirCallbacksOncePerPass) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.InsertCallback(0.01f, Note("a"));
    sequence.Insert(0.0f, Linear(x, 1.0f, 0.02f, "tween"));
    sequence.InsertCallback(0.04f, Note("b"));
    sequence.SetLoops(3, LoopType::Restart);
    sequence.OnComplete(Note("complete"));

    // One pass lasts 0.04, so 0.1 reaches 0.02 in the third pass, just where the tween ends.
    Frame(0.1);  // two whole passes and half of the third
    EXPECT_EQ(journal, (Journal{"a", "tween", "b", "a", "tween", "b", "a", "tween"}));
    Frame(0.05);
    EXPECT_EQ(journal, (Journal{"a", "tween", "b", "a", "tween", "b", "a", "tween", "b", "complete"}));
}

TEST_F(SequenceFixture, RestartLoopsReplayNestedTweensFromTheirStart) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 2.0f, 0.5f));
    sequence.SetLoops(-1);
    RunFor(1.25);
    // 0.25 into the second pass. The first tween must run from 0 again, although x had reached 2
    // by the end of the first pass.
    EXPECT_FLOAT_EQ(x, 0.5f);
    RunFor(0.5);
    // 0.75 into the pass: the second tween is halfway from 1 to 2.
    EXPECT_FLOAT_EQ(x, 1.5f);
}

TEST_F(SequenceFixture, AYoyoSequenceFiresItsCallbacksBackwardOnTheWayBack) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(x, 1.0f, 1.0f));
    sequence.InsertCallback(0.25f, Note("a"));
    sequence.InsertCallback(0.75f, Note("b"));
    sequence.SetLoops(2, LoopType::Yoyo);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    RunFor(0.5);
    // Forward at 0.25 and 0.75, then backward at 1.25 and 1.75, which puts b before a.
    EXPECT_EQ(journal, (Journal{"a", "b", "b", "a"}));
    EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceFixture, TheSequenceEaseShapesItsWholeTimeline) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(x, 1.0f, 1.0f));
    sequence.SetEase(Ease::InOutCubic);
    RunFor(0.25);
    // The nested tween is linear, so x shows the eased position itself: 4 * 0.25^3 = 0.0625, and
    // its mirror 1 - 0.0625 at 0.75.
    EXPECT_FLOAT_EQ(x, 0.0625f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(x, 0.9375f);
}

TEST_F(SequenceFixture, ANestedTweenKilledByItsLifetimeIsSkippedAndTheRestPlaysOn) {
    struct Target {
        Lifetime lifetime;
        float x = 0.0f;
    };
    auto target = std::make_unique<Target>();
    float* targetX = &target->x;
    // Counted outside the target, so it can still be read once the target is gone.
    int targetWrites = 0;
    TweenHandle onTarget = runner.To<float>([targetX] { return *targetX; },
                                            [targetX, &targetWrites](float v) {
                                                *targetX = v;
                                                ++targetWrites;
                                            },
                                            1.0f, 1.0f);
    onTarget.SetLink(target->lifetime);
    float other = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(onTarget).Join(Linear(other, 1.0f, 1.0f)).AppendCallback(Note("end"));

    RunFor(0.5);
    const int writesBefore = targetWrites;
    // Ends the lifetime and frees the float behind targetX, so one more call of the getter or
    // setter would touch freed memory.
    target.reset();
    RunFor(0.5);
    EXPECT_EQ(targetWrites, writesBefore);
    EXPECT_EQ(other, 1.0f);
    // The callback still comes at 1.0: the killed tween does not stop or shorten the sequence.
    EXPECT_EQ(journal, (Journal{"end"}));
}

TEST_F(SequenceFixture, KillingASequenceEndsItsTweensToo) {
    float x = 0.0f;
    int nestedKills = 0;
    TweenHandle nested = Linear(x, 1.0f, 1.0f).OnKill([&] { ++nestedKills; });
    Sequence sequence = runner.CreateSequence();
    sequence.Append(nested).AppendCallback(Note("end"));
    RunFor(0.25);
    sequence.Kill();
    RunFor(1.0);
    // Stays at the value of the last step before the kill; killing does not complete the tween.
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(nestedKills, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceFixture, ACallbackThatKillsItsSequenceStopsTheRestOfTheStep) {
    Sequence sequence = runner.CreateSequence();
    sequence.InsertCallback(0.01f, [&] {
        journal.push_back("a");
        sequence.Kill();
    });
    sequence.InsertCallback(0.02f, Note("b"));
    Frame(0.05);
    // The single frame passes both callbacks, but the kill in the first must hold back the second.
    EXPECT_EQ(journal, (Journal{"a"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, RewindPutsBackTheStartOfTheFirstTweenAndPauses) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 2.0f, 0.5f));
    // Without this the sequence would be gone after completing at 1.0, with nothing left to
    // rewind.
    sequence.SetAutoKill(false);
    RunFor(1.0);
    EXPECT_EQ(x, 2.0f);
    sequence.Rewind();
    // The start of the first tween, not the 1 from which the second one began.
    EXPECT_EQ(x, 0.0f);
    RunFor(0.5);
    EXPECT_EQ(x, 0.0f);
    sequence.Play();
    RunFor(0.75);
    EXPECT_FLOAT_EQ(x, 1.5f);
}

TEST_F(SequenceFixture, ContentsAreFixedOnceTheSequenceMoves) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    LogCapture capture;
    TweenHandle running = Linear(y, 1.0f, 1.0f);
    TweenHandle endless = Linear(x, 1.0f, 0.5f).SetLoops(-1);
    Sequence sequence = runner.CreateSequence();
    sequence.Append(endless);
    EXPECT_TRUE(capture.Contains("endless loops inside a sequence play once"));
    // Sets both the sequence and the separate tween moving, which the refusals below depend on.
    Frame(0.0625);

    sequence.Append(Linear(z, 5.0f, 1.0f));  // refused: it plays on its own instead
    EXPECT_TRUE(capture.Contains("Sequence::Insert: the sequence has started; its contents are fixed"));
    // One pass of the endless tween. The refused tween of 1 second has not lengthened it.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);

    Sequence late = runner.CreateSequence();
    late.Append(running);
    EXPECT_TRUE(capture.Contains("the tween has already started"));
    late.Append(endless);
    EXPECT_TRUE(capture.Contains("the tween is already inside a sequence"));

    RunFor(0.5);
    // After 0.5625 seconds the single pass of 0.5 is over, and the tween must not loop again.
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(SequenceFixture, ADelayedCallFiresOnceAfterItsDelay) {
    TweenHandle call = runner.DelayedCall(0.5f, Note("called"));
    // Seven steps of 0.0625, one short of the delay.
    RunFor(0.4375);
    EXPECT_TRUE(journal.empty());
    RunFor(0.0625);
    EXPECT_EQ(journal, (Journal{"called"}));
    RunFor(1.0);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(call.IsActive());
}

}  // namespace
}  // namespace cf
