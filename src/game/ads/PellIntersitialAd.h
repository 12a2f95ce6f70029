#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

class PellHub;

// The interstitial of the PellHub publisher, as the mid-level pacing uses it. Its SDK event
// handlers do nothing in this game, so Showing and Closed never emit; they are there for the
// pacing to watch.
//
// Lifetime: made with PellAds; the hub must outlive it.
class PellIntersitialAd {
public:
    explicit PellIntersitialAd(PellHub& hub) : _hub(hub) {}
    PellIntersitialAd(const PellIntersitialAd&) = delete;
    PellIntersitialAd& operator=(const PellIntersitialAd&) = delete;

    // Whether the hub has an interstitial to show now.
    bool IsAvailable() const;
    // Asks the hub to show one.
    void Show();

    Observable<Unit> Showing() const { return _showing.AsObservable(); }
    Observable<Unit> Closed() const { return _closed.AsObservable(); }

private:
    PellHub& _hub;
    Subject<Unit> _showing;
    Subject<Unit> _closed;
};

}  // namespace cf
