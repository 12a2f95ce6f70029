/*
 * Gives advert kinds and steps fixed lower-case names as static strings, which the caller must not
 * free.
 */
#include "game/ads/AdvertEvent.h"

namespace cf {

const char* ToString(AdvertKind kind) {
    switch (kind) {
        case AdvertKind::Rewarded: return "rewarded";
        case AdvertKind::Interstitial: return "interstitial";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "unknown";
}

const char* ToString(AdvertStep step) {
    switch (step) {
        case AdvertStep::Requested: return "requested";
        case AdvertStep::Shown: return "shown";
        case AdvertStep::Failed: return "failed";
        case AdvertStep::NotReady: return "not_ready";
        case AdvertStep::Declined: return "declined";
        case AdvertStep::SwitchedOff: return "switched_off";
    }
    return "unknown";
}

}  // namespace cf
