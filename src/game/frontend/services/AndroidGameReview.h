#pragma once

#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "game/frontend/services/IInAppReview.h"

namespace cf {

// Asks the store for an in-app review: a ticket first, then the review launched with it. The
// game's rate prompt does not use it at present.
//
// Lifetime: owns its review client; answers that come after it is gone are dropped.
class AndroidGameReview {
public:
    explicit AndroidGameReview(std::unique_ptr<IInAppReview> review);

    // Requests a ticket; when one came without error, launches the review with it and forgets
    // the ticket once the review is done. On an error it stops, and says so in the log. A call
    // while a review is under way is ignored.
    void ShowReviewWindow();

    // The ticket of the review under way, if any.
    const std::optional<ReviewTicket>& Ticket() const { return _reviewInfo; }
    bool IsBusy() const { return _busy; }

private:
    std::unique_ptr<IInAppReview> _review;
    std::optional<ReviewTicket> _reviewInfo;
    bool _busy = false;
    Lifetime _lifetime;
};

}  // namespace cf
