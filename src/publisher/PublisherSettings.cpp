#include "publisher/PublisherSettings.h"

namespace cf {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "none") return AdsMode::None;
    if (text == "simulated") return AdsMode::Simulated;
    return std::nullopt;
}

}  // namespace cf
