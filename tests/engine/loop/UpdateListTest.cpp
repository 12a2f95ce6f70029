/*
 * Checks a list of per-frame callbacks: their order, changes made while the list is being walked,
 * and a callback that throws. Frame() advances the clock by one fixed step and runs the list once,
 * and callbacks from Record() append their name to `calls`, which is compared with the expected
 * sequence.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/UpdateList.h"

namespace cf {
namespace {

using Calls = std::vector<std::string>;

class UpdateListTest : public ::testing::Test {
protected:
    void Frame() {
        time.BeginFrame(Time::FixedStep);
        list.Run(time);
    }
    UpdateList::Callback Record(std::string name) {
        // The name is copied because the callback outlives this call.
        return [this, name](const Time&) { calls.push_back(name); };
    }

    Time time;
    UpdateList list;
    Calls calls;
};

TEST_F(UpdateListTest, CallsOncePerFrameInRegistrationOrder) {
    auto a = list.Add(Record("a"));
    auto b = list.Add(Record("b"));
    auto c = list.Add(Record("c"));
    Frame();
    Frame();
    EXPECT_EQ(calls, (Calls{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(UpdateListTest, ChangesDuringTheWalk) {
    Disposable self, later, added;
    auto first = list.Add([&](const Time&) {
        calls.push_back("first");
        later.Dispose();  // not yet called this frame: skipped
        // A default-made handle counts as disposed, so the first frame gets past this line and
        // later frames do not add a second callback.
        if (!added.IsDisposed()) return;
        added = list.Add(Record("added"));  // first runs next frame
    });
    self = list.Add([&](const Time&) {
        calls.push_back("self");
        self.Dispose();
    });
    later = list.Add(Record("later"));
    Frame();
    EXPECT_EQ(calls, (Calls{"first", "self"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"first", "added"}));
    // Left are `first` and `added`; the two disposed callbacks no longer count.
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(UpdateListTest, ACallbackThatThrowsIsLoggedAndTheRestStillRun) {
    LogCapture log;
    auto bad = list.Add([](const Time&) { throw std::runtime_error("broken"); });
    auto good = list.Add(Record("good"));
    Frame();
    EXPECT_EQ(calls, Calls{"good"});
    EXPECT_TRUE(log.Contains("A per-frame callback threw: broken"));
}

}  // namespace
}  // namespace cf
