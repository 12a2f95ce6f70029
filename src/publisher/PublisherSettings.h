#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "publisher/local/SimulatedAdSettings.h"

namespace cf {

// Which advert provider this build uses (--ads).
enum class AdsMode {
    None,       // no advert is ever ready
    Simulated,  // adverts are ready and end by themselves after a few seconds
};

// "none" or "simulated"; none for any other text.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

// Which store this build uses (--store).
enum class StoreMode {
    None,       // no store: products are never fetched and nothing can be bought
    Simulated,  // the products of publisher.json, bought after the player confirms on screen
};

// "none" or "simulated"; none for any other text.
std::optional<StoreMode> ParseStoreMode(std::string_view text);

// How the publisher services of this build are set up, from the command-line options.
struct PublisherSettings {
    std::string RemoteConfigPath;        // --remote-config FILE; empty: no remote values
    AdsMode Ads = AdsMode::Simulated;    // --ads none|simulated
    StoreMode Store = StoreMode::Simulated;  // --store none|simulated
    // The simulated store's own record of what was bought, kept apart from the saved game so a
    // restore after a wiped save finds it; empty: purchases last the run.
    std::string PurchasesPath;
    SimulatedAdSettings SimulatedAds;    // behaviour of the simulated provider (tests set it)
    std::string AnalyticsPath;           // --analytics FILE; empty: events are not recorded
    std::string Channel = "desktop";     // --channel NAME; "desktop" is none of the named channels
    std::string ContentDir = "content";  // the folder holding publisher.json (--content DIR)
};

}  // namespace cf
