/*
 * Sorts store channel names into groups by exact comparison and derives the advert switch from two
 * of them. The groups overlap: "vivosd" passes IsVivo and, being absent from NAMED, IsZTG as well,
 * so a caller that branches on both must choose its order.
 */
#include "game/ads/PublisherChannel.h"

#include <array>
#include <algorithm>

namespace cf::PublisherChannel {

bool IsVivo(std::string_view channel) { return channel == "vivo" || channel == "vivosd"; }
bool IsOppo(std::string_view channel) { return channel == "oppo" || channel == "opposd"; }
bool Is4399(std::string_view channel) { return channel == "ad4399"; }
bool IsHuawei(std::string_view channel) { return channel == "huawei"; }
bool IsMeizu(std::string_view channel) { return channel == "meizu"; }
bool IsXiaoMi(std::string_view channel) { return channel == "xiaomily" || channel == "xiaomi"; }
bool IsSucai(std::string_view channel) { return channel == "sucai"; }
bool IsCommon(std::string_view channel) { return channel == "common"; }

bool IsZTG(std::string_view channel) {
    // The size must equal the number of names, since surplus elements would be empty names that
    // also match.
    static constexpr std::array<std::string_view, 9> NAMED = {"xiaomily", "xiaomi", "meizu", "oppo",  "vivo",
                                                              "common",   "sucai",  "huawei", "ad4399"};
    return std::find(NAMED.begin(), NAMED.end(), channel) == NAMED.end();
}

bool SwitchesAdsOff(std::string_view channel) { return IsSucai(channel) || IsCommon(channel); }

}  // namespace cf::PublisherChannel
