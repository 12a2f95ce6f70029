/*
 * Runs the review flow against a store that keeps the callbacks it is given, so that the test
 * decides when, and whether, each step is answered. A review asks for a ticket, launches with it
 * and drops it once the launch reports back. The base review does none of this and only passes
 * control on. The tests also cover an error, no store at all and an answer that comes too late.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/services/GameReview.h"

namespace cf {
namespace {

// A store whose answers the test gives, and that outlives the review asking it.
struct ScriptedStore {
    // Callbacks are stored instead of called, which keeps a review under way until the test
    // invokes the matching entry.
    std::vector<std::function<void(std::optional<ReviewTicket>, const std::string&)>> Requests;
    std::vector<std::string> Launched;
    std::vector<std::function<void()>> Launches;
};

class ScriptedReview final : public IInAppReview {
public:
    explicit ScriptedReview(ScriptedStore& store) : _store(store) {}

    void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, const std::string&)> done) override {
        _store.Requests.push_back(std::move(done));
    }
    void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void()> done) override {
        _store.Launched.push_back(ticket.Id);
        _store.Launches.push_back(std::move(done));
    }

private:
    ScriptedStore& _store;
};

TEST(GameReview, TheRatePromptGoesStraightOn) {
    ScriptedStore store;
    GameStorage storage;
    GameReview review(storage, GameReview::LEVEL_FOR_RATE, std::make_unique<ScriptedReview>(store));
    int continued = 0;
    review.ShowRate([&] { ++continued; });
    // The continuation has run by the time ShowRate returns. The store was not asked and the
    // stored flag stays unset, so nothing records a prompt as shown.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(review.CanShow());
    EXPECT_TRUE(store.Requests.empty());
    EXPECT_FALSE(storage.RateUsShowed.Value());
}

TEST(AndroidGameReview, LaunchesTheReviewWithItsTicketAndThenForgetsIt) {
    ScriptedStore store;
    AndroidGameReview review(std::make_unique<ScriptedReview>(store));
    review.ShowReviewWindow();
    review.ShowReviewWindow();  // under way: ignored
    ASSERT_EQ(store.Requests.size(), 1u);
    store.Requests[0](ReviewTicket{"ticket-7"}, "");
    EXPECT_EQ(store.Launched, std::vector<std::string>{"ticket-7"});
    // The ticket is held while the launch is under way; only the launch's own callback, invoked
    // next, clears it and ends the busy state.
    ASSERT_TRUE(review.Ticket().has_value());
    store.Launches[0]();
    EXPECT_FALSE(review.Ticket().has_value());
    EXPECT_FALSE(review.IsBusy());
}

TEST(AndroidGameReview, StopsOnAnError) {
    ScriptedStore store;
    AndroidGameReview review(std::make_unique<ScriptedReview>(store));
    review.ShowReviewWindow();
    LogCapture log;
    store.Requests[0](std::nullopt, "store unavailable");
    EXPECT_TRUE(store.Launched.empty());
    EXPECT_TRUE(log.Contains("store unavailable"));
    EXPECT_FALSE(review.IsBusy());

    // The desktop has no review at all: the same stop, at once.
    AndroidGameReview desktop(nullptr);
    desktop.ShowReviewWindow();
    EXPECT_FALSE(desktop.IsBusy());
}

TEST(AndroidGameReview, AnAnswerAfterTheReviewIsGoneIsDropped) {
    ScriptedStore store;
    auto review = std::make_unique<AndroidGameReview>(std::make_unique<ScriptedReview>(store));
    review->ShowReviewWindow();
    review.reset();
    // The store still owns the callback although the review behind it is destroyed. The call must
    // therefore notice that the review is gone, without touching it, and launch nothing.
    store.Requests[0](ReviewTicket{"late"}, "");
    EXPECT_TRUE(store.Launched.empty());
}

}  // namespace
}  // namespace cf
