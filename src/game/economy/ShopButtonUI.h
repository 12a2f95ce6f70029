#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiTweens.h"

namespace cf {

class CanvasGroup;
class TweenRunner;
class UiButton;
class UiRect;

// What the shop button is made of: the button (with a group that makes it visible and
// clickable) and the part that slides.
struct ShopButtonParts {
    UiButton& Button;
    CanvasGroup& ButtonGroup;
    UiRect& Content;
};

// The main menu's button that opens the skin shop: slides in from beyond the right edge when
// shown and then nudges to the right every few seconds, slides out when hidden. The content's
// anchors as built are where it rests. The slides and the nudges run on real time, tied to the
// content. Built by code; not copied with templates.
class ShopButtonUI : public Component {
public:
    static constexpr float SHOW_SECONDS = 0.5f;          // sliding in, bouncing
    static constexpr float HIDE_SECONDS = 0.25f;         // sliding out
    static constexpr float NUDGE_WAIT_SECONDS = 2.0f;    // between two nudges
    static constexpr float NUDGE_DISTANCE = 15.0f;       // canvas units to the right
    static constexpr float NUDGE_OUT_SECONDS = 0.5f;
    static constexpr float NUDGE_BACK_SECONDS = 1.0f;

    ShopButtonUI(const ShopButtonParts& parts, TweenRunner& tweens);

    void Show();
    // Nothing when already hidden (the button is not clickable then).
    void Hide();
    bool IsShown() const;

    // Each click of the button.
    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }
    UiButton& Button() const { return _button; }
    UiRect& Content() const { return _content; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void SetButtonShown(bool shown);
    RectAnchors OutAnchors() const;
    void StartNudging();

    UiButton& _button;
    CanvasGroup& _buttonGroup;
    UiRect& _content;
    TweenRunner& _tweens;
    RectAnchors _restingAnchors;
    glm::vec2 _restingPosition{0.0f};
    Subject<Unit> _clicked;
    TweenHandle _slide;
    Sequence _animation;  // the endless nudging
};

}  // namespace cf
