#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiTweens.h"

namespace cf {

class CanvasGroup;
class TweenRunner;
class UiButton;
class UiRect;

// The edge of the screen a menu button slides in from and nudges towards.
enum class SlideEdge { Left, Right };

// What a sliding menu button is made of: the button (with a group that makes it visible and
// clickable) and the part that slides.
struct SlidingMenuButtonParts {
    UiButton& Button;
    CanvasGroup& ButtonGroup;
    UiRect& Content;
};

// How a sliding menu button behaves besides its slides.
struct SlidingMenuButtonStyle {
    bool Nudges = true;        // towards its edge every few seconds while shown
    bool StartsHidden = true;  // false: shown, at rest, from the start
};

// A menu button that slides in from beyond one edge of the screen when shown (and then, when its
// style says so, nudges towards that edge every few seconds), and slides out to it when hidden.
// The content's anchors as built are where it rests. The slides and the nudges run on real time,
// tied to the content.
//
// Lifetime: held by the component that owns the parts; the parts and the tween runner must
// outlive it.
class SlidingMenuButton {
public:
    static constexpr float SHOW_SECONDS = 0.5f;        // sliding in, bouncing
    static constexpr float HIDE_SECONDS = 0.25f;       // sliding out
    static constexpr float NUDGE_WAIT_SECONDS = 2.0f;  // between two nudges
    static constexpr float NUDGE_DISTANCE = 15.0f;     // canvas units towards the edge
    static constexpr float NUDGE_OUT_SECONDS = 0.5f;
    static constexpr float NUDGE_BACK_SECONDS = 1.0f;

    SlidingMenuButton(const SlidingMenuButtonParts& parts, SlideEdge edge, TweenRunner& tweens,
                      SlidingMenuButtonStyle style = {});

    void Show();
    // Nothing when already hidden (the button is not clickable then).
    void Hide();
    // Whether the button is shown and clickable.
    bool IsShown() const;

    UiButton& Button() const { return _button; }
    UiRect& Content() const { return _content; }

private:
    void SetButtonShown(bool shown);
    RectAnchors OutAnchors() const;
    void StartNudging();

    UiButton& _button;
    CanvasGroup& _buttonGroup;
    UiRect& _content;
    SlideEdge _edge;
    SlidingMenuButtonStyle _style;
    TweenRunner& _tweens;
    RectAnchors _restingAnchors;
    glm::vec2 _restingPosition{0.0f};
    TweenHandle _slide;
    Sequence _animation;  // the endless nudging
};

}  // namespace cf
