#pragma once

#include <map>
#include <string>
#include <vector>

#include "publisher/local/InterstitialPolicy.h"

namespace cf {

// A product the local store sells.
struct StoreProductInfo {
    std::string Id;
    std::string PriceText;
    std::string TitleKey;  // the language key of its name on the confirmation; empty: the id shows
};

// The authored values of the publisher services (content/publisher.json): the display texts of
// the configuration keys, the addresses of the legal and more-games pages, and the store's
// products. Read once at start; a value copied into the services that use it.
struct PublisherContent {
    static constexpr const char* FILE_NAME = "publisher.json";

    std::map<std::string, std::string> Config;  // "QQ", "Email" -> display text
    std::string PrivacyPolicyUrl;               // https address
    std::string UserAgreementUrl;               // https address
    std::string MoreGamesUrl;                   // https address
    std::vector<StoreProductInfo> Products;
    InterstitialPolicySettings Interstitials;  // optional; these defaults when absent

    // Reads `path`. Every problem is added to `problems` as "<path>: <JSON pointer>: <what>";
    // a bad field keeps its empty value and the rest is still read.
    static PublisherContent Load(const std::string& path, std::vector<std::string>& problems);
};

}  // namespace cf
