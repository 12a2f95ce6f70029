#include "game/economy/ShopButtonUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"

namespace cf {

ShopButtonUI::ShopButtonUI(const ShopButtonParts& parts, TweenRunner& tweens)
    : _button(parts.Button),
      _buttonGroup(parts.ButtonGroup),
      _content(parts.Content),
      _tweens(tweens),
      _restingAnchors(parts.Content.Anchors()),
      _restingPosition(parts.Content.AnchoredPosition()) {}

void ShopButtonUI::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _clicked.OnNext(Unit{}); }).AddTo(Owner().GetLifetime());
}

bool ShopButtonUI::IsShown() const { return _button.Interactable(); }

void ShopButtonUI::Show() {
    _slide.Kill();
    _animation.Kill();
    _content.Owner().SetActive(true);
    _content.SetAnchoredPosition(_restingPosition);
    SetButtonShown(true);
    _content.SetAnchors(OutAnchors());
    _slide = TweenAnchors(_tweens, _content, _restingAnchors, SHOW_SECONDS)
                 .SetEase(Ease::OutBounce)
                 .SetClock(Clock::Unscaled)
                 .SetLink(_content.Owner())
                 .OnComplete([this] { StartNudging(); });
}

void ShopButtonUI::StartNudging() {
    _animation = _tweens.CreateSequence();
    _animation.AppendInterval(NUDGE_WAIT_SECONDS)
        .Append(TweenAnchoredPosition(_tweens, _content, _restingPosition + glm::vec2(NUDGE_DISTANCE, 0.0f),
                                      NUDGE_OUT_SECONDS)
                    .SetEase(Ease::InCubic))
        .Append(TweenAnchoredPosition(_tweens, _content, _restingPosition, NUDGE_BACK_SECONDS).SetEase(Ease::OutBounce));
    _animation.SetLoops(-1).SetClock(Clock::Unscaled).SetLink(_content.Owner());
}

void ShopButtonUI::Hide() {
    if (!IsShown()) return;
    _animation.Rewind();
    _animation.Kill();
    _slide.Kill();
    _content.SetAnchoredPosition(_restingPosition);
    SetButtonShown(false);
    _slide = TweenAnchors(_tweens, _content, OutAnchors(), HIDE_SECONDS)
                 .SetEase(Ease::InCubic)
                 .SetClock(Clock::Unscaled)
                 .SetLink(_content.Owner())
                 .OnComplete([this] {
                     _content.SetAnchors(_restingAnchors);
                     _content.Owner().SetActive(false);
                 });
}

void ShopButtonUI::SetButtonShown(bool shown) {
    _button.SetInteractable(shown);
    _buttonGroup.SetAlpha(shown ? 1.0f : 0.0f);
    _buttonGroup.SetInteractable(shown);
    _buttonGroup.SetBlocksRaycasts(shown);
}

// Just beyond the right edge: the left anchor at 1, the right one its width further.
RectAnchors ShopButtonUI::OutAnchors() const {
    const float width = _restingAnchors.max.x - _restingAnchors.min.x;
    return {{1.0f, _restingAnchors.min.y}, {1.0f + width, _restingAnchors.max.y}};
}

}  // namespace cf
