/*
 * Checks how a value holder replays and announces its value. ReactiveProperty sends the current
 * value on Subscribe and afterwards just the changes, while BehaviorSubject also sends equal
 * values. Much of the file concerns callbacks that act on the property they are listening to: they
 * set it again, subscribe to it or destroy it. In a nested set the newer value goes to all
 * subscribers at once, and the older one is dropped for those who have not had it yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/BehaviorSubject.h"
#include "engine/reactive/Operators.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Recorder.h"

namespace cf {
namespace {

TEST(ReactiveProperty, ReplaysTheCurrentValueAndNotifiesOnlyChanges) {
    ReactiveProperty<int> power(5);
    Recorder<int> seen;
    Disposable subscription = power.Subscribe(seen.Push());

    // Against the held 5 the sets are: equal, change to 6, equal, change to 5, equal. With the
    // replayed 5 in front, three values are recorded.
    for (int value : {5, 6, 6, 5, 5}) power.SetValue(value);

    EXPECT_EQ(seen.values, (std::vector<int>{5, 6, 5}));
}

TEST(ReactiveProperty, ForcedNotificationReachesSubscribersWithAnEqualValue) {
    ReactiveProperty<std::string> name("cell");
    Recorder<std::string> seen;
    Disposable subscription = name.Subscribe(seen.Push());

    name.SetValue("cell");
    // The plain set of an equal value above is silent; this one notifies regardless, giving the
    // second "cell".
    name.SetValueAndForceNotify("cell");

    EXPECT_EQ(seen.values, (std::vector<std::string>{"cell", "cell"}));
}

TEST(ReactiveProperty, ATypeWithoutEqualityNotifiesOnEverySet) {
    // Has no operator==, so the property cannot tell whether a new value differs and must treat
    // each set as a change. The two calls are the replay and the one set.
    struct Opaque {
        int id;
    };
    ReactiveProperty<Opaque> property(Opaque{1});
    int calls = 0;
    Disposable subscription = property.Subscribe([&](const Opaque&) { ++calls; });
    property.SetValue(Opaque{1});
    EXPECT_EQ(calls, 2);
}

// Subscribers a, b, c; a answers the value 1 by setting 2.
class NestedSet : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            subscriptions.push_back(property.Subscribe([this, name = std::string(name)](const int& value) {
                log.push_back(name + ":" + std::to_string(value));
                // Sets the property while the walk for 1 is still under way, with b and c not yet
                // called.
                if (name == "a" && value == 1) property.SetValue(2);
            }));
        }
        // Drops the replayed zeros, so that tests see just what they cause themselves.
        log.clear();
    }

    ReactiveProperty<int> property{0};
    std::vector<Disposable> subscriptions;
    std::vector<std::string> log;
};

TEST_F(NestedSet, TheNewerValueReachesEveryoneAndTheStaleOneGoesNoFurther) {
    property.SetValue(1);
    // The nested set runs a full walk with 2 before returning to the walk for 1. That walk then
    // stops, because b and c already hold the newer value and a late 1 would mislead them.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "b:2", "c:2"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST_F(NestedSet, ASubscriberAddedDuringTheWalkGetsTheCurrentValueOnce) {
    Disposable late;
    Disposable trigger = property.Subscribe([&](const int& value) {
        // A default Disposable counts as disposed, which serves here as "not subscribed yet" and
        // keeps the callback from subscribing twice.
        if (value == 3 && late.IsDisposed()) {
            late = property.Subscribe([&](const int& v) { log.push_back("late:" + std::to_string(v)); });
        }
    });
    property.SetValue(3);
    property.SetValue(4);
    // The late subscriber gets 3 from its replay, so the walk in progress must not hand it 3
    // again. For 4 it takes its turn at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"a:3", "b:3", "c:3", "late:3", "a:4", "b:4", "c:4", "late:4"}));
}

TEST(ReactiveProperty, TheValueACallbackReceivedStaysIntactWhileItSetsANewOne) {
    // Long enough that common string implementations keep the text on the heap, where overwriting
    // or freeing it too early would show.
    const std::string first(100, 'f');
    const std::string second(100, 's');
    ReactiveProperty<std::string> text(first);
    std::string seenAfterSet;
    Disposable subscription = text.Subscribe([&](const std::string& value) {
        // The two sets below call this lambda again with the new texts; returning here keeps them
        // from recursing or touching seenAfterSet.
        if (value != first) return;
        text.SetValue(second);
        text.SetValue(std::string(100, 't'));
        // The reference received must still read as the first text although the property has been
        // set twice since.
        seenAfterSet = value;
    });

    EXPECT_EQ(seenAfterSet, first);
    EXPECT_EQ(text.Value(), std::string(100, 't'));
    text.SetValue("settled");  // outside any walk: a plain assignment in place
    EXPECT_EQ(text.Value(), "settled");
}

TEST(ReactiveProperty, AReplayedValueMayBeCorrectedByTheNewSubscriber) {
    ReactiveProperty<int> power(-5);
    Recorder<int> existing;
    Disposable first = power.Subscribe(existing.Push());
    Recorder<int> clamping;
    Disposable second = power.Subscribe([&](const int& value) {
        clamping.values.push_back(value);
        // Called from within Subscribe, during the replay of -5. The new subscriber must already
        // be on the list by then, or it would miss the 0 that it sets itself.
        if (value < 0) power.SetValue(0);
    });

    EXPECT_EQ(existing.values, (std::vector<int>{-5, 0}));
    EXPECT_EQ(clamping.values, (std::vector<int>{-5, 0}));
    EXPECT_EQ(power.Value(), 0);
}

TEST(ReactiveProperty, MayBeDestroyedByTheCallbackOfItsReplay) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    // The property dies while its own Subscribe is still running, so Subscribe may not touch it
    // after the replay. The handle returned must still be disposable.
    Disposable subscription = property->Subscribe([&](const int&) { property.reset(); });
    EXPECT_EQ(property, nullptr);
    subscription.Dispose();
}

TEST(ReactiveProperty, ReadOnlyViewAndFirstSeeTheCurrentValue) {
    ReactiveProperty<int> owner(7);
    const IReadOnlyReactiveProperty<int>& readOnly = owner.AsReadOnly();
    Recorder<int> seen;
    // The replayed 7 satisfies First during Subscribe, so the 8 is not recorded, though the
    // read-only view, being the same property, shows it.
    Disposable first = First(readOnly).Subscribe(seen.Push());
    owner.SetValue(8);

    EXPECT_EQ(readOnly.Value(), 8);
    EXPECT_EQ(seen.values, (std::vector<int>{7}));
    EXPECT_FALSE(owner.HasObservers());
}

TEST(BehaviorSubject, ReplaysAndNotifiesEveryValueEvenAnEqualOne) {
    BehaviorSubject<int> subject(1);
    subject.OnNext(2);
    Recorder<int> seen;
    // The replay is the latest value, 2, not the initial 1. The equal 2 sent next is delivered as
    // well, where a ReactiveProperty would stay silent.
    Disposable subscription = subject.AsObservable().Subscribe(seen.Push());
    subject.OnNext(2);

    EXPECT_EQ(seen.values, (std::vector<int>{2, 2}));
    EXPECT_EQ(subject.Value(), 2);
}

}  // namespace
}  // namespace cf
