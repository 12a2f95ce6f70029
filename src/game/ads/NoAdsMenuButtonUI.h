#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/ui/SlidingMenuButton.h"

namespace cf {

class GameStorage;
class INoadsWindow;
class TweenRunner;

// The main menu's sliding button that offers the no-ads purchase: it slides in from beyond the
// left edge and nudges towards it; a click hides it and opens the offer, and shows it again when
// the offer is cancelled. It shows only from `showFromLevel` on, and never once the purchase was
// made. The main menu hides it when the player leaves the menu; no state shows it.
//
// Lifetime: on the button's object, on the canvas. The storage, the offer and the tween runner
// must outlive it. Built by code; not copied with templates.
class NoAdsMenuButtonUI : public Component {
public:
    NoAdsMenuButtonUI(const SlidingMenuButtonParts& parts, int showFromLevel, const GameStorage& gameStorage,
                      INoadsWindow& noadsWindow, TweenRunner& tweens);

    // Whether the offer may be shown now.
    bool CanShow() const;
    // Only when CanShow().
    void Show();
    void Hide() { _animation.Hide(); }
    bool IsShown() const { return _animation.IsShown(); }

    UiButton& Button() const { return _animation.Button(); }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Clicked();

    int _showFromLevel;  // level index
    const GameStorage& _gameStorage;
    INoadsWindow& _noadsWindow;
    SlidingMenuButton _animation;
};

}  // namespace cf
