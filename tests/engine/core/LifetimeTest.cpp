/*
 * Checks how cleanup actions run and how log text is captured. Actions are held by a disposable, a
 * composite or a lifetime, and the counters and lists they write show when they ran and how often.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace cf {
namespace {

// The second Dispose finds nothing left, so the count stays 2. Disposal also closes the composite
// for good: the third action runs inside Add and isn't stored.
TEST(CompositeDisposable, DisposesMembersOnceAndLaterAdditionsAtOnce) {
    int stops = 0;
    CompositeDisposable composite;
    composite.Add(Disposable([&] { ++stops; }));
    composite.Add(Disposable([&] { ++stops; }));
    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(stops, 2);

    composite.Add(Disposable([&] { ++stops; }));
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(composite.Count(), 0u);
}

// The inner Clear arrives while the outer one is still running. The order {1, 2} shows that
// neither member was skipped or run twice.
TEST(CompositeDisposable, MemberMayClearItsOwnCompositeWhileBeingDisposed) {
    CompositeDisposable composite;
    std::vector<int> order;
    composite.Add(Disposable([&] {
        order.push_back(1);
        composite.Clear();
    }));
    composite.Add(Disposable([&] { order.push_back(2); }));
    composite.Clear();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Clear keeps it usable: a new member is held, not disposed.
    int later = 0;
    composite.Add(Disposable([&] { ++later; }));
    EXPECT_EQ(later, 0);
}

TEST(Lifetime, EndDisposesTiedWorkAndEmptiesHandles) {
    struct Target {
        Lifetime lifetime;
    };
    std::optional<Target> target(std::in_place);
    Handle<Target> handle(&*target, target->lifetime);
    // Starts as true, so a false afterwards proves both that the stop ran and that the lifetime
    // already counted as ended.
    bool aliveSeenByStop = true;
    Lifetime* lifetime = &target->lifetime;
    Disposable([&] { aliveSeenByStop = lifetime->IsAlive(); }).AddTo(target->lifetime);

    EXPECT_EQ(handle.Get(), &*target);
    // Destroys the target, and its lifetime with it; nobody calls End here.
    target.reset();
    EXPECT_FALSE(aliveSeenByStop);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle);
}

TEST(Disposable, MoveAssignDisposesThePreviousAction) {
    int first = 0, second = 0;
    Disposable d([&] { ++first; });
    d = Disposable([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    d.Dispose();
    EXPECT_EQ(second, 1);
}

TEST(Log, CaptureKeepsBracesAndColourTagsAsText) {
    LogCapture capture;
    // The braces must not be taken for a format placeholder.
    Log::Error("<color=blue>'A'</color> {0}");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0], "<color=blue>'A'</color> {0}");
}

}  // namespace
}  // namespace cf
