/*
 * Turns option text into advert and store modes by exact, case-sensitive comparison, so "None" or
 * an empty text gives no value.
 */
#include "publisher/PublisherSettings.h"

namespace cf {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "none") return AdsMode::None;
    if (text == "simulated") return AdsMode::Simulated;
    return std::nullopt;
}

std::optional<StoreMode> ParseStoreMode(std::string_view text) {
    if (text == "none") return StoreMode::None;
    if (text == "simulated") return StoreMode::Simulated;
    return std::nullopt;
}

}  // namespace cf
