#pragma once

#include <string_view>
#include <vector>

namespace cf {

class CoinsSpreaderUI;
class MenuBarUI;
class NetworkReachabilityWindowUI;
class NoAdsMenuButtonUI;
class OfflineEarningWindowUI;
class RestartButtonUI;
class RestartMenuUI;
class ShopButtonUI;
class SkinWindowUI;
class SkipUI;
class TapToStartUI;
class TutorialUI;
class UnitsBalanceBarUI;
class UpgradeBarUI;
class WinscreenUI;

// The interface elements of the main canvas that the game's states show, hide and wait for, in
// the canvas's field order. The elements live on the canvas (or beside it) and outlive the
// state machine; this only refers to them.
//
// Lifetime: filled by the composition root before the state machine is made; every field must
// be set by then (Missing() names the ones that are not).
struct CanvasScreens {
    WinscreenUI* Winscreen = nullptr;
    TapToStartUI* TapToStart = nullptr;
    TutorialUI* Tutor = nullptr;
    RestartButtonUI* RestartButton = nullptr;
    SkipUI* SkipButton = nullptr;
    RestartMenuUI* RestartMenu = nullptr;
    UpgradeBarUI* UpgradeBar = nullptr;
    SkinWindowUI* SkinWindow = nullptr;
    ShopButtonUI* ShopButton = nullptr;
    NetworkReachabilityWindowUI* NetworkReachability = nullptr;
    NoAdsMenuButtonUI* NoAdsButton = nullptr;
    CoinsSpreaderUI* CoinsSpreader = nullptr;
    UnitsBalanceBarUI* BalanceBar = nullptr;
    OfflineEarningWindowUI* OfflineEarning = nullptr;
    MenuBarUI* MenuButton = nullptr;

    // The names of the fields still unset, in field order.
    std::vector<std::string_view> Missing() const;
};

}  // namespace cf
