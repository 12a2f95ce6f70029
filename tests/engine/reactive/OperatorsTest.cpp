/*
 * Checks the stream operators by building a chain over a Subject or ReactiveProperty, subscribing
 * a recorder or a small lambda, sending values by hand and comparing what arrived. Building a
 * chain subscribes to nothing; state such as a skip count belongs to a subscription. A property
 * replays its current value during Subscribe, while a subject sends nothing until its next event,
 * and several expected lists depend on that difference. Where HasObservers is checked, the point
 * is that a finished or disposed chain has let go of its source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Operators.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Recorder.h"
#include "engine/reactive/Subject.h"

namespace cf {
namespace {

bool IsEven(int value) { return value % 2 == 0; }

TEST(Operators, WhereSelectAndSkipCompose) {
    Subject<int> numbers;
    Recorder<std::string> seen;
    // The filter runs first, so odd numbers do not use up the skip. Of 2, 4 and 6 the skip drops
    // 2, and the rest become "40" and "60".
    Disposable subscription =
        Select(Skip(Where(numbers, IsEven), 1), [](int value) { return std::to_string(value * 10); })
            .Subscribe(seen.Push());

    for (int value = 1; value <= 6; ++value) numbers.OnNext(value);

    EXPECT_EQ(seen.values, (std::vector<std::string>{"40", "60"}));
}

TEST(Operators, SkipCountsForEachSubscriptionAndSkipsAPropertysReplay) {
    ReactiveProperty<bool> isSelection(false);
    // The count must start anew with each subscription. The early one spends its skip on the
    // replayed false, the late one on the replayed true, so the late one hears just the final
    // false.
    const Observable<bool> afterFirst = Skip(isSelection, 1);
    Recorder<bool> early;
    Disposable a = afterFirst.Subscribe(early.Push());
    isSelection.SetValue(true);
    Recorder<bool> late;
    Disposable b = afterFirst.Subscribe(late.Push());
    isSelection.SetValue(false);

    EXPECT_EQ(early.values, (std::vector<bool>{true, false}));
    EXPECT_EQ(late.values, (std::vector<bool>{false}));
}

TEST(Operators, FirstOnAPropertyDeliversTheCurrentValueAndLeavesNothingSubscribed) {
    ReactiveProperty<int> owner(3);
    Recorder<int> seen;
    Disposable handle = First(owner).Subscribe([&](const int& value) {
        seen.values.push_back(value);
        // This runs during the replay, before Subscribe has returned and handle is assigned. First
        // must therefore close itself without help from the handle, or the 4 set here would be
        // recorded too.
        owner.SetValue(value + 1);  // arrives while First is still subscribing
    });
    owner.SetValue(5);

    EXPECT_EQ(seen.values, (std::vector<int>{3}));
    EXPECT_FALSE(owner.HasObservers());
    // Disposing a handle whose subscription has already ended must do no harm.
    handle.Dispose();
}

TEST(Operators, FirstWithAPredicateWaitsForAMatch) {
    ReactiveProperty<int> owner(1);
    Recorder<int> seen;
    // The replayed 1 and then 2 fail the test and leave First subscribed. The 3 matches and ends
    // it, so the 4 finds no observer.
    Disposable handle = First(owner, [](int value) { return value >= 3; }).Subscribe(seen.Push());
    for (int value : {2, 3, 4}) owner.SetValue(value);

    EXPECT_EQ(seen.values, (std::vector<int>{3}));
    EXPECT_FALSE(owner.HasObservers());
}

TEST(Operators, FirstTakesOneEventEvenWhenItsCallbackSendsAnother) {
    // A level check may announce a win and, within the same call, a loss: the first counts.
    Subject<bool> levelCompleted;
    Recorder<bool> seen;
    Disposable handle = First(levelCompleted).Subscribe([&](const bool& won) {
        seen.values.push_back(won);
        // The nested event reaches the subject while First is still inside its callback. If First
        // let it through, the callback would answer with yet another event, and the recursion
        // would not end.
        levelCompleted.OnNext(!won);
    });
    levelCompleted.OnNext(true);
    levelCompleted.OnNext(false);

    EXPECT_EQ(seen.values, (std::vector<bool>{true}));
    EXPECT_FALSE(levelCompleted.HasObservers());
}

TEST(Operators, FirstDisposedBeforeAnyValueIsNeverCalled) {
    Subject<int> events;
    bool called = false;
    Disposable handle = First(events).Subscribe([&](const int&) { called = true; });
    handle.Dispose();
    events.OnNext(1);

    EXPECT_FALSE(called);
    EXPECT_FALSE(events.HasObservers());
}

TEST(Operators, MergeDeliversFromEverySourceAndOneHandleStopsAll) {
    ReactiveProperty<int> left(1);
    ReactiveProperty<int> right(2);
    Subject<int> events;
    Recorder<int> seen;
    // Merge subscribes to its sources in argument order, so the replays arrive as 1, then 2; the
    // subject has nothing to replay. Later values follow in the order they are sent, and 31 comes
    // after the dispose.
    Disposable handle = Merge(left, right, events).Subscribe(seen.Push());
    right.SetValue(20);
    events.OnNext(30);
    left.SetValue(10);
    handle.Dispose();
    events.OnNext(31);

    EXPECT_EQ(seen.values, (std::vector<int>{1, 2, 20, 30, 10}));
    EXPECT_FALSE(left.HasObservers() || right.HasObservers() || events.HasObservers());
}

TEST(Operators, DownstreamStateIsSharedAcrossMergedSources) {
    Subject<int> left;
    Subject<int> right;
    Recorder<int> seen;
    // The skip sits below the merge, so both sources share one count: left's 1 uses it up and
    // right's 2 passes. A count per source would leave just 3.
    Disposable handle = Skip(Merge(std::vector<Observable<int>>{left.AsObservable(), right.AsObservable()}), 1)
                            .Subscribe(seen.Push());
    left.OnNext(1);
    right.OnNext(2);
    left.OnNext(3);

    EXPECT_EQ(seen.values, (std::vector<int>{2, 3}));
}

TEST(Operators, UnitStreamsMergeEventsOfDifferentTypes) {
    Subject<int> taps;
    Subject<std::string> names;
    int events = 0;
    // Merged sources need one element type, so the int and string streams are both reduced to Unit
    // first.
    Disposable handle = Merge(AsUnitObservable(taps), AsUnitObservable(names)).Subscribe([&](const Unit&) { ++events; });
    taps.OnNext(1);
    names.OnNext("x");
    EXPECT_EQ(events, 2);
}

TEST(Operators, AChainOutlivesItsSourceHarmlessly) {
    auto source = std::make_unique<Subject<int>>();
    const Observable<int> chain = First(Where(*source, IsEven));
    // Made while the source lives and disposed after it is gone, so the handle has to cope with a
    // missing source.
    Disposable before = chain.Subscribe([](const int&) {});
    source.reset();

    before.Dispose();
    bool called = false;
    // Subscribing through a chain whose source is gone yields a handle that is already disposed,
    // and the callback is not called.
    Disposable after = chain.Subscribe([&](const int&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(after.IsDisposed());
}

}  // namespace
}  // namespace cf
