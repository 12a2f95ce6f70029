#pragma once

#include <vector>

#include "engine/platform/Color.h"
#include "engine/ui/UiImage.h"
#include "game/flow/UpgradeType.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class UpgradeStatLevelsConfig;

// How one card of the upgrade bar looks, as authored in content/upgrades.json ("cards").
struct UpgradeCardLook {
    UpgradeType Type = UpgradeType::PowerStart;
    LocalizationString Title;                  // the card's title text key
    Color Background = Color::FromHex(0xFF8A3D);  // the card's face

    // The shipped bar: start power, troop growth, perk frequency.
    static std::vector<UpgradeCardLook> Shipped() {
        return {
            {UpgradeType::PowerStart, LocalizationString("upgrade_power_start"), Color::FromHex(0xFF8A3D)},
            {UpgradeType::TroopsGrowth, LocalizationString("upgrade_troops_growth"), Color::FromHex(0x34C77B)},
            {UpgradeType::PerksFreq, LocalizationString("upgrade_perks_freq"), Color::FromHex(0xA77BFF)},
        };
    }
};

// One card of the upgrade bar: the kind it buys, its picture and title, and the kind's level
// table (the same table the gameplay customers read).
//
// Lifetime: a value; the table must outlive every card made from it.
struct UpgradeStatConfig {
    UpgradeType Type = UpgradeType::PowerStart;
    UiImage::Painter Background;  // the card's face
    UiImage::Painter Emblem;      // the kind's picture on it
    LocalizationString TitleLocal;
    const UpgradeStatLevelsConfig* LevelsConfig = nullptr;  // never null once built

    // The localized title.
    std::string Title() const { return TitleLocal.Value(); }
};

}  // namespace cf
