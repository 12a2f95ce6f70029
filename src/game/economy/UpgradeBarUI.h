#pragma once

namespace cf {

// The main menu's bar of upgrade cards (start power, troop growth, perk frequency), bought with
// coins or with a rewarded video. This build has the bar's interface only: it stays hidden and
// offers nothing until the upgrades come.
//
// Lifetime: one for the game, on the canvas.
class UpgradeBarUI {
public:
    // The main menu opens on `levelIndex` (the stored, 0-based index).
    void Show(int levelIndex) { static_cast<void>(levelIndex); }
    void Hide() {}
    bool IsShown() const { return false; }
};

}  // namespace cf
