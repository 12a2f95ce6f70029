#pragma once

#include <string>

namespace cf {

// Which kind of full-screen advert a request was for.
enum class AdvertKind {
    Rewarded,
    Interstitial,
};

// A step of one advert request as the facade reports it: first Requested, then exactly one of
// the others, which says what the caller was told.
enum class AdvertStep {
    Requested,    // the request was made
    Shown,        // it opened and was shown to its end: the caller got true
    Failed,       // it opened but failed, or had nothing to show after all: the caller got false
    NotReady,     // a rewarded video was not ready: dropped, the caller is not called back
    Declined,     // the back end does not open this interstitial at this level: the caller got false
    SwitchedOff,  // adverts are switched off: the caller got true, nothing was shown
};

const char* ToString(AdvertKind kind);
const char* ToString(AdvertStep step);

// What the facade did with one advert request, for the event log.
struct AdvertEvent {
    AdvertKind Kind = AdvertKind::Rewarded;
    std::string Place;  // the placement value sent to the publisher ("mission_rwdx")
    AdvertStep Step = AdvertStep::Requested;

    friend bool operator==(const AdvertEvent&, const AdvertEvent&) = default;
};

}  // namespace cf
