#pragma once

#include <string>

namespace cf {

// A product's ids in the two stores. Authored (content/economy.json, "noAds").
struct ProductIDs {
    std::string AndroidProductId;
    std::string AppleProductId;

    // The id this build asks its store for.
    const std::string& ProductID() const { return AndroidProductId; }
};

}  // namespace cf
