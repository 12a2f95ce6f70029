/*
 * Chains the two review requests through callbacks; _busy is held from the call until the first
 * one fails or the second one is done.
 */
#include "game/frontend/services/AndroidGameReview.h"

#include "engine/core/Log.h"

namespace cf {

// A null client becomes a NoInAppReview, so _review is used without a check.
AndroidGameReview::AndroidGameReview(std::unique_ptr<IInAppReview> review)
    : _review(review ? std::move(review) : std::make_unique<NoInAppReview>()) {}

void AndroidGameReview::ShowReviewWindow() {
    if (_busy) return;
    // Set before the request, so that a callback running at once can clear it again.
    _busy = true;
    const LifetimeToken alive = _lifetime.Token();
    _review->RequestReviewFlow([this, alive](std::optional<ReviewTicket> ticket, const std::string& error) {
        if (!alive.IsAlive()) return;
        if (!ticket || !error.empty()) {
            Log::Warning("The in-app review could not start: " + (error.empty() ? std::string("no ticket") : error));
            _busy = false;
            return;
        }
        _reviewInfo = std::move(ticket);
        _review->LaunchReviewFlow(*_reviewInfo, [this, alive] {
            if (!alive.IsAlive()) return;
            _reviewInfo.reset();
            _busy = false;
        });
    });
}

}  // namespace cf
