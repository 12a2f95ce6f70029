#pragma once

namespace cf {

// The main menu's sliding button that offers the no-ads purchase. This build has the button's
// interface only: it can't be shown, so it stays hidden until the purchase comes.
//
// Lifetime: one for the game, on the canvas.
class NoAdsMenuButtonUI {
public:
    // Whether the offer may be shown now.
    bool CanShow() const { return false; }
    // Only when CanShow().
    void Show() {}
    void Hide() {}
    bool IsShown() const { return false; }
};

}  // namespace cf
