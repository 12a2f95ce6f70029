#pragma once

#include <functional>
#include <optional>
#include <string>

namespace cf {

// The ticket the store hands out for one review flow.
struct ReviewTicket {
    std::string Id;
};

// The platform's in-app review flow: first a ticket is asked for, then the review is launched
// with it. Both answer once, on the main thread, possibly later. Made by the composition root
// for the run.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    // `done` gets the ticket, or none and what went wrong.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, const std::string& error)> done) = 0;
    // `done` runs when the review has finished (whether or not the player rated).
    virtual void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void()> done) = 0;
};

// Where there is no in-app review (this desktop build): every request fails at once.
class NoInAppReview final : public IInAppReview {
public:
    void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, const std::string& error)> done) override {
        done(std::nullopt, "there is no in-app review on this platform");
    }
    void LaunchReviewFlow(const ReviewTicket&, std::function<void()> done) override { done(); }
};

}  // namespace cf
