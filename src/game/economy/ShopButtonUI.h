#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "framework/ui/SlidingMenuButton.h"

namespace cf {

class CanvasGroup;
class TweenRunner;
class UiButton;
class UiRect;

using ShopButtonParts = SlidingMenuButtonParts;

// The main menu's button that opens the skin shop: slides in from beyond the right edge when
// shown and then nudges to the right every few seconds, slides out when hidden. The content's
// anchors as built are where it rests. The slides and the nudges run on real time, tied to the
// content. Built by code; not copied with templates.
class ShopButtonUI : public Component {
public:
    static constexpr float SHOW_SECONDS = SlidingMenuButton::SHOW_SECONDS;
    static constexpr float HIDE_SECONDS = SlidingMenuButton::HIDE_SECONDS;
    static constexpr float NUDGE_WAIT_SECONDS = SlidingMenuButton::NUDGE_WAIT_SECONDS;
    static constexpr float NUDGE_DISTANCE = SlidingMenuButton::NUDGE_DISTANCE;  // to the right
    static constexpr float NUDGE_OUT_SECONDS = SlidingMenuButton::NUDGE_OUT_SECONDS;
    static constexpr float NUDGE_BACK_SECONDS = SlidingMenuButton::NUDGE_BACK_SECONDS;

    ShopButtonUI(const ShopButtonParts& parts, TweenRunner& tweens);

    void Show() { _slide.Show(); }
    // Nothing when already hidden (the button is not clickable then).
    void Hide() { _slide.Hide(); }
    bool IsShown() const { return _slide.IsShown(); }

    // Each click of the button.
    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }
    UiButton& Button() const { return _slide.Button(); }
    UiRect& Content() const { return _slide.Content(); }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    SlidingMenuButton _slide;
    Subject<Unit> _clicked;
};

}  // namespace cf
