/*
 * Checks that a plain Subject delivers events depth first and keeps no value for later
 * subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {
namespace {

TEST(Subject, AnEventSentInsideACallbackReachesEveryoneBeforeTheOuterOneGoesOn) {
    Subject<int> events;
    std::vector<std::string> log;
    std::vector<Disposable> subscriptions;
    for (const char* name : {"a", "b", "c"}) {
        subscriptions.push_back(events.Subscribe([&, name = std::string(name)](const int& value) {
            log.push_back(name + ":" + std::to_string(value));
            // The nested 2 goes to all three before the walk for 1 continues. Unlike a property, a
            // subject drops nothing, so b and c get 2 first and then still get 1.
            if (name == "a" && value == 1) events.OnNext(2);
        }));
    }

    events.OnNext(1);

    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "b:2", "c:2", "b:1", "c:1"}));
}

TEST(Subject, DeliversNothingFromBeforeTheSubscription) {
    Subject<Unit> clicked;
    clicked.OnNext();
    int clicks = 0;
    Disposable subscription = clicked.Subscribe([&](const Unit&) { ++clicks; });
    // Only this click is counted; the one sent before the subscription is not replayed.
    clicked.OnNext();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace cf
