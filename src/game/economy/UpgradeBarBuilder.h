#pragma once

#include <functional>
#include <vector>

#include "game/economy/UpgradeStatConfig.h"

namespace cf {

class LevelAnalytic;
class SceneObject;
class UpgradeBarUI;
class UpgradeStatLevelsConfig;
struct HudDependencies;

// What the upgrade bar is built from; every reference must outlive the bar.
struct UpgradeBarContent {
    std::vector<UpgradeCardLook> Cards;  // in bar order
    // The level table of a kind; never null for the kinds of the cards.
    std::function<const UpgradeStatLevelsConfig*(UpgradeType)> Tables;
};

// Builds the main menu's upgrade bar on `layer`, hidden: a row of cards along the bottom of the
// screen (each a coloured face with its kind's emblem, title, level and a price pill) and the
// screen-wide blocker of the first-visit hint above them.
class UpgradeBarBuilder {
public:
    UpgradeBarBuilder() = delete;

    static constexpr float CARD_WIDTH = 212.0f;   // canvas units
    static constexpr float CARD_HEIGHT = 250.0f;
    static constexpr float CARD_SPACING = 18.0f;
    static constexpr float BOTTOM_MARGIN = 36.0f;  // under the cards

    static UpgradeBarUI& Build(SceneObject& layer, const HudDependencies& dependencies, LevelAnalytic& analytic,
                               const UpgradeBarContent& content);
};

}  // namespace cf
