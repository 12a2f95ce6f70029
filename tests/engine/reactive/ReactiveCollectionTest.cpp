/*
 * Checks which events a reactive collection raises, with what contents and in what order. The
 * fixture subscribes to the add, remove, reset and count streams and writes them all as text into
 * one log, so order across the streams can be compared as well. Tests usually fill the collection,
 * clear the log and then make the change under test. The last two tests change or destroy the
 * collection from inside one of its own callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/ReactiveCollection.h"

namespace cf {
namespace {

// A collection of names whose events are written to one log, in the order they come.
class CollectionEvents : public ::testing::Test {
protected:
    void SetUp() override { Watch(*collection); }

    // Takes the collection as a parameter so that a test can subscribe again at a moment of its
    // choosing, which decides where these callbacks stand in the calling order.
    void Watch(const ReactiveCollection<std::string>& watched) {
        subscriptions.push_back(watched.ObserveAdd().Subscribe([this](const CollectionAddEvent<std::string>& e) {
            log.push_back("add " + e.Value + "@" + std::to_string(e.Index));
        }));
        subscriptions.push_back(watched.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
            log.push_back("remove " + e.Value + "@" + std::to_string(e.Index));
        }));
        subscriptions.push_back(watched.ObserveReset().Subscribe([this](const Unit&) { log.push_back("reset"); }));
        // The count stream does not send the current count on subscribing; the destruction test
        // relies on this when it expects an empty log after a fresh Watch.
        subscriptions.push_back(watched.ObserveCountChanged().Subscribe(
            [this](const std::size_t& count) { log.push_back("count " + std::to_string(count)); }));
    }

    std::vector<std::string> Items() const { return {collection->begin(), collection->end()}; }

    // Held by pointer so that a test can destroy the collection while it is raising an event.
    std::unique_ptr<ReactiveCollection<std::string>> collection = std::make_unique<ReactiveCollection<std::string>>();
    std::vector<Disposable> subscriptions;
    std::vector<std::string> log;
};

TEST_F(CollectionEvents, AddAndRemoveCarryIndexAndValue) {
    for (const char* name : {"a", "b", "c"}) collection->Add(name);
    log.clear();

    EXPECT_TRUE(collection->Remove("b"));
    collection->RemoveAt(0);

    // The index is the position at the moment of removal: "b" leaves from 1, then "a" from 0,
    // after which "c" has moved down to 0. Each removal is announced before the new count.
    EXPECT_EQ(log, (std::vector<std::string>{"remove b@1", "count 2", "remove a@0", "count 1"}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"c"}));
    EXPECT_EQ((*collection)[0], "c");
    EXPECT_TRUE(collection->Contains("c"));
}

TEST_F(CollectionEvents, RemovingWhatIsNotThereChangesNothing) {
    collection->Add("a");
    log.clear();
    LogCapture capture;

    EXPECT_FALSE(collection->Remove("z"));
    // With one item the only valid index is 0. A bad index is logged and ignored, while removing
    // an unknown value just returns false.
    collection->RemoveAt(1);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(collection->Count(), 1u);
    EXPECT_TRUE(capture.Contains("RemoveAt: index 1 is out of range (count 1)"));
}

TEST_F(CollectionEvents, ClearRaisesOneResetAndOnlyWhenThereWasSomething) {
    collection->Clear();
    collection->Add("a");
    collection->Add("b");
    log.clear();
    collection->Clear();

    // Clearing two items gives one reset and one count, with no remove event for either item.
    EXPECT_EQ(log, (std::vector<std::string>{"reset", "count 0"}));
    EXPECT_EQ(collection->Count(), 0u);
}

TEST_F(CollectionEvents, AChangeMadeInsideACallbackIsAnnouncedAtOnce) {
    // Like an attacker cell that stops being the player's as it joins: it leaves at once.
    Disposable leave = collection->ObserveAdd().Subscribe([this](const CollectionAddEvent<std::string>& e) {
        // Runs after the fixture's add callback, which subscribed earlier, so "add lost@0" is
        // already logged. The nested Remove announces its removal and count 0 before the outer Add
        // reaches its own count event, which then reports the count as it now is: 0 again, not 1.
        if (e.Value == "lost") collection->Remove(e.Value);
    });
    collection->Add("lost");

    EXPECT_EQ(log, (std::vector<std::string>{"add lost@0", "remove lost@0", "count 0", "count 0"}));
    EXPECT_EQ(collection->Count(), 0u);
}

TEST_F(CollectionEvents, MayBeDestroyedInsideItsOwnCallback) {
    // The fixture's callbacks subscribed in SetUp and would log the add before the destroying one
    // ran. Dropping them and watching again puts the destroying callback first.
    subscriptions.clear();
    Disposable destroy = collection->ObserveAdd().Subscribe([this](const auto&) { collection.reset(); });
    Watch(*collection);
    collection->Add("a");

    // The remaining add callback and the count event must not run once the collection is gone,
    // hence the empty log.
    EXPECT_EQ(collection, nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace cf
