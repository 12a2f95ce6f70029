#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/BehaviorSubject.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

// Rules every subject shares: order, disposal, subscription and destruction inside callbacks,
// handles and views outliving the owner. One suite runs them on all three kinds.

namespace cf {
namespace {

constexpr int INITIAL = 0;  // held by the subjects with a value; the tests emit only other values

template <class Owner>
struct Kind;

template <>
struct Kind<Subject<int>> {
    static constexpr bool REPLAYS = false;
    static std::unique_ptr<Subject<int>> Make() { return std::make_unique<Subject<int>>(); }
    static void Emit(Subject<int>& owner, int value) { owner.OnNext(value); }
};

template <>
struct Kind<BehaviorSubject<int>> {
    static constexpr bool REPLAYS = true;
    static std::unique_ptr<BehaviorSubject<int>> Make() { return std::make_unique<BehaviorSubject<int>>(INITIAL); }
    static void Emit(BehaviorSubject<int>& owner, int value) { owner.OnNext(value); }
};

template <>
struct Kind<ReactiveProperty<int>> {
    static constexpr bool REPLAYS = true;
    static std::unique_ptr<ReactiveProperty<int>> Make() { return std::make_unique<ReactiveProperty<int>>(INITIAL); }
    static void Emit(ReactiveProperty<int>& owner, int value) { owner.SetValue(value); }
};

template <class Owner>
class SubscriberRules : public ::testing::Test {
protected:
    static constexpr bool REPLAYS = Kind<Owner>::REPLAYS;

    void Emit(int value) { Kind<Owner>::Emit(*owner, value); }

    // Records "name:value" for each value; the replayed INITIAL is left out so that expectations
    // hold for every kind. `then` runs after recording.
    Disposable Record(const std::string& name, std::function<void(int)> then = {}) {
        return owner->Subscribe([this, name, then](const int& value) {
            if (value == INITIAL) return;
            log.push_back(name + ":" + std::to_string(value));
            if (then) then(value);
        });
    }

    std::unique_ptr<Owner> owner = Kind<Owner>::Make();
    std::vector<std::string> log;
    std::vector<Disposable> added;
    int calls = 0;
};

using Kinds = ::testing::Types<Subject<int>, BehaviorSubject<int>, ReactiveProperty<int>>;
TYPED_TEST_SUITE(SubscriberRules, Kinds);

TYPED_TEST(SubscriberRules, DeliversInSubscriptionOrderUntilDisposed) {
    Disposable a = this->Record("a");
    Disposable b = this->Record("b");
    Disposable c = this->owner->AsObservable().Subscribe(
        [this](const int& value) { this->log.push_back("c:" + std::to_string(value)); });
    std::erase(this->log, "c:0");

    this->Emit(1);
    b.Dispose();
    this->Emit(2);

    EXPECT_EQ(this->log, (std::vector<std::string>{"a:1", "b:1", "c:1", "a:2", "c:2"}));
}

TYPED_TEST(SubscriberRules, DisposingInsideACallback) {
    struct Case {
        int disposer;  // index of the subscriber whose callback disposes
        int target;    // index of the subscription it disposes
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {1, 1, {"a:1", "b:1", "c:1", "a:2", "c:2"}},  // itself
        {0, 1, {"a:1", "c:1", "a:2", "c:2"}},         // a later one, not yet called
        {2, 0, {"a:1", "b:1", "c:1", "b:2", "c:2"}},  // an earlier one, already called
        {1, 2, {"a:1", "b:1", "a:2", "b:2"}},         // the last one
    };
    for (const Case& test : cases) {
        this->owner = Kind<TypeParam>::Make();
        this->log.clear();
        std::vector<Disposable> handles(3);
        const std::string names = "abc";
        for (int i = 0; i < 3; ++i) {
            handles[i] = this->Record(std::string(1, names[i]), [&, i](int) {
                if (i == test.disposer) handles[test.target].Dispose();
            });
        }
        this->Emit(1);
        this->Emit(2);
        EXPECT_EQ(this->log, test.expected) << "subscriber " << test.disposer << " disposes " << test.target;
    }
}

TYPED_TEST(SubscriberRules, ACallbackThatDisposesItselfKeepsRunningAndIsReleasedAfterTheWalk) {
    auto token = std::make_shared<int>(0);
    Disposable self;
    std::string seen;
    self = this->owner->Subscribe([&, token, text = std::string(64, 'x')](const int& value) {
        if (value == INITIAL) return;
        self.Dispose();
        seen = text;  // the running callback's captures must still be alive
        EXPECT_EQ(token.use_count(), 2);  // not released while it runs
    });
    Disposable later = this->Record("later");
    this->Emit(1);

    EXPECT_EQ(seen, std::string(64, 'x'));
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(this->log, (std::vector<std::string>{"later:1"}));
}

TYPED_TEST(SubscriberRules, SubscribingInsideACallbackStartsWithTheNextValue) {
    Disposable a = this->Record("a", [&](int value) {
        if (value == 1) this->added.push_back(this->Record("d"));
    });
    Disposable b = this->Record("b");

    this->Emit(1);
    this->Emit(2);

    std::vector<std::string> expected = {"a:1"};
    if (TestFixture::REPLAYS) expected.push_back("d:1");  // the current value, at once
    expected.insert(expected.end(), {"b:1", "a:2", "b:2", "d:2"});
    EXPECT_EQ(this->log, expected);
}

TYPED_TEST(SubscriberRules, ACallbackMaySubscribeManyAndStillReadItsCaptures) {
    int* counter = &this->calls;
    // Captures small enough to be stored inside the callback object itself, which must not move
    // while the subscriptions it makes grow the list.
    Disposable grower = this->owner->Subscribe([this, counter](const int& value) {
        if (value == INITIAL) return;
        for (int i = 0; i < 64; ++i) this->added.push_back(this->owner->Subscribe([](const int&) {}));
        ++*counter;
    });
    this->Emit(1);
    EXPECT_EQ(this->calls, 1);
}

TYPED_TEST(SubscriberRules, DestroyingTheOwnerInsideACallbackStopsTheWalk) {
    auto token = std::make_shared<int>(0);
    TypeParam* raw = this->owner.get();
    Disposable a = this->Record("a", [&](int) { this->owner.reset(); });
    Disposable b = raw->Subscribe([this, token](const int& value) { this->log.push_back("b:" + std::to_string(value)); });
    std::erase(this->log, "b:0");

    Kind<TypeParam>::Emit(*raw, 1);

    EXPECT_EQ(this->log, (std::vector<std::string>{"a:1"}));
    EXPECT_EQ(token.use_count(), 1);
    a.Dispose();
    b.Dispose();
}

TYPED_TEST(SubscriberRules, HandlesAndViewsOutliveTheOwner) {
    auto token = std::make_shared<int>(0);
    Disposable handle = this->owner->Subscribe([token](const int&) {});
    const Observable<int> view = this->owner->AsObservable();

    this->owner.reset();

    EXPECT_EQ(token.use_count(), 1);  // the callback went with the owner
    handle.Dispose();
    bool called = false;
    Disposable late = view.Subscribe([&](const int&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(late.IsDisposed());
}

TYPED_TEST(SubscriberRules, HasObserversFollowsLiveSubscriptions) {
    EXPECT_FALSE(this->owner->HasObservers());
    Disposable self;
    self = this->Record("a", [&](int) { self.Dispose(); });
    EXPECT_TRUE(this->owner->HasObservers());
    this->Emit(1);
    EXPECT_FALSE(this->owner->HasObservers());
}

TYPED_TEST(SubscriberRules, AnEmptyCallbackIsRefusedWithAWarning) {
    LogCapture capture;
    Disposable direct = this->owner->Subscribe(nullptr);
    Disposable viaView = this->owner->AsObservable().Subscribe(nullptr);
    this->Emit(1);

    EXPECT_TRUE(direct.IsDisposed());
    EXPECT_TRUE(viaView.IsDisposed());
    EXPECT_FALSE(this->owner->HasObservers());
    EXPECT_TRUE(capture.Contains("empty callback"));
}

}  // namespace
}  // namespace cf
