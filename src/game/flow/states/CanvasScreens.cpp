/*
 * Names the canvas pointers that are still null; an empty result means that all of them are set.
 */
#include "game/flow/states/CanvasScreens.h"

namespace cf {

std::vector<std::string_view> CanvasScreens::Missing() const {
    std::vector<std::string_view> missing;
    // Taking const void* lets one lambda test pointers to classes that are only declared here.
    const auto check = [&missing](const void* field, std::string_view name) {
        if (!field) missing.push_back(name);
    };
    // A new field needs its own line, in field order, or its absence goes unreported.
    check(Winscreen, "Winscreen");
    check(TapToStart, "TapToStart");
    check(Tutor, "Tutor");
    check(RestartButton, "RestartButton");
    check(SkipButton, "SkipButton");
    check(RestartMenu, "RestartMenu");
    check(UpgradeBar, "UpgradeBar");
    check(SkinWindow, "SkinWindow");
    check(ShopButton, "ShopButton");
    check(NetworkReachability, "NetworkReachability");
    check(NoAdsButton, "NoAdsButton");
    check(CoinsSpreader, "CoinsSpreader");
    check(BalanceBar, "BalanceBar");
    check(OfflineEarning, "OfflineEarning");
    check(MenuButton, "MenuButton");
    return missing;
}

}  // namespace cf
