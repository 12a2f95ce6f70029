/*
 * Moves the content between its resting anchors and a place outside one screen edge, and switches
 * the button on and off with it. The constructor records anchors and position as they are then, so
 * the content must already be laid out. The slides change only the anchors and the nudges only the
 * anchored position, so both can be reset independently.
 */
#include "framework/ui/SlidingMenuButton.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"

namespace cf {

SlidingMenuButton::SlidingMenuButton(const SlidingMenuButtonParts& parts, SlideEdge edge, TweenRunner& tweens,
                                     SlidingMenuButtonStyle style)
    : _button(parts.Button),
      _buttonGroup(parts.ButtonGroup),
      _content(parts.Content),
      _edge(edge),
      _style(style),
      _tweens(tweens),
      _restingAnchors(parts.Content.Anchors()),
      _restingPosition(parts.Content.AnchoredPosition()) {
    if (_style.StartsHidden) SetButtonShown(false);
}

bool SlidingMenuButton::IsShown() const { return _button.Interactable(); }

// Starts again from outside the edge even when already shown. A hide in progress is killed first,
// because its completion would switch the owner off again.
void SlidingMenuButton::Show() {
    _slide.Kill();
    _animation.Kill();
    _content.SetOwnerActive(true);
    _content.SetAnchoredPosition(_restingPosition);
    SetButtonShown(true);
    _content.SetAnchors(OutAnchors());
    _slide = TweenAnchors(_tweens, _content, _restingAnchors, SHOW_SECONDS)
                 .SetEase(Ease::OutBounce)
                 .SetClock(Clock::Unscaled)
                 .SetLink(_content.Owner())
                 .OnComplete([this] {
                     if (_style.Nudges) StartNudging();
                 });
}

void SlidingMenuButton::StartNudging() {
    // With a resting x of 100 the nudge goes to 85 for Left and to 115 for Right; one round takes
    // 2 + 0.5 + 1 = 3.5 seconds.
    const float towardsEdge = _edge == SlideEdge::Left ? -NUDGE_DISTANCE : NUDGE_DISTANCE;
    _animation = _tweens.CreateSequence();
    _animation.AppendInterval(NUDGE_WAIT_SECONDS)
        .Append(TweenAnchoredPosition(_tweens, _content, _restingPosition + glm::vec2(towardsEdge, 0.0f),
                                      NUDGE_OUT_SECONDS)
                    .SetEase(Ease::InCubic))
        .Append(TweenAnchoredPosition(_tweens, _content, _restingPosition, NUDGE_BACK_SECONDS).SetEase(Ease::OutBounce));
    _animation.SetLoops(-1).SetClock(Clock::Unscaled).SetLink(_content.Owner());
}

void SlidingMenuButton::Hide() {
    if (!IsShown()) return;
    _animation.Rewind();
    _animation.Kill();
    _slide.Kill();
    _content.SetAnchoredPosition(_restingPosition);
    // Going off before the slide starts makes IsShown false at once, so a second Hide during the
    // slide does nothing.
    SetButtonShown(false);
    _slide = TweenAnchors(_tweens, _content, OutAnchors(), HIDE_SECONDS)
                 .SetEase(Ease::InCubic)
                 .SetClock(Clock::Unscaled)
                 .SetLink(_content.Owner())
                 .OnComplete([this] {
                     _content.SetAnchors(_restingAnchors);
                     _content.SetOwnerActive(false);
                 });
}

void SlidingMenuButton::SetButtonShown(bool shown) {
    _button.SetInteractable(shown);
    _buttonGroup.SetAlpha(shown ? 1.0f : 0.0f);
    _buttonGroup.SetInteractable(shown);
    _buttonGroup.SetBlocksRaycasts(shown);
}

// Just beyond the edge, the content's width away from its resting place across it.
RectAnchors SlidingMenuButton::OutAnchors() const {
    // Resting from 0.7 to 0.9 gives a width of 0.2: Right returns 1.0 to 1.2, Left -0.2 to 0.0.
    const float width = _restingAnchors.max.x - _restingAnchors.min.x;
    if (_edge == SlideEdge::Left) return {{-width, _restingAnchors.min.y}, {0.0f, _restingAnchors.max.y}};
    return {{1.0f, _restingAnchors.min.y}, {1.0f + width, _restingAnchors.max.y}};
}

}  // namespace cf
