/*
 * Gates a sliding button by the stored no-ads flag and level index, and hands a click over to the
 * offer window. The window's answer comes back through a callback, which brings the button back
 * only if nothing was bought.
 */
#include "game/ads/NoAdsMenuButtonUI.h"

#include "engine/ui/UiButton.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/services/INoadsWindow.h"

namespace cf {

NoAdsMenuButtonUI::NoAdsMenuButtonUI(const SlidingMenuButtonParts& parts, int showFromLevel,
                                     const GameStorage& gameStorage, INoadsWindow& noadsWindow, TweenRunner& tweens)
    : _showFromLevel(showFromLevel),
      _gameStorage(gameStorage),
      _noadsWindow(noadsWindow),
      _animation(parts, SlideEdge::Left, tweens) {}

void NoAdsMenuButtonUI::OnAttach() {
    Button().OnClickAsObservable().Subscribe([this](const Unit&) { Clicked(); }).AddTo(OwnerLifetime());
}

bool NoAdsMenuButtonUI::CanShow() const {
    if (_gameStorage.NoAds.Value()) return false;
    // The bound is inclusive: with _showFromLevel 3, index 2 is refused and index 3 passes.
    return _gameStorage.LevelIndex.Value() >= _showFromLevel;
}

void NoAdsMenuButtonUI::Show() {
    if (CanShow()) _animation.Show();
}

void NoAdsMenuButtonUI::Clicked() {
    Hide();
    // The callback may run after this button is gone, so the token is tested before `this` is
    // touched.
    const LifetimeToken alive = OwnerLifetime().Token();
    _noadsWindow.Show([this, alive](bool purchased) {
        if (alive.IsAlive() && !purchased) Show();
    });
}

}  // namespace cf
