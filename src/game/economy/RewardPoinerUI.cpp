/*
 * Sweeps a marker between two rectangles with an endless back-and-forth tween. The tween drives a
 * linear phase, and SetPointer turns each phase into a curved factor, publishes it and places the
 * marker by it.
 */
#include "game/economy/RewardPoinerUI.h"

#include <glm/common.hpp>

#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiRect.h"

namespace cf {

RewardPoinerUI::RewardPoinerUI(UiRect& pointer, const UiRect& left, const UiRect& right, LoadingCurve moveCurve,
                               float moveDuration, TweenRunner& tweens)
    : _pointer(pointer),
      _left(left),
      _right(right),
      _moveCurve(std::move(moveCurve)),
      _moveDuration(moveDuration),
      _tweens(tweens) {}

void RewardPoinerUI::StartMoving() {
    CancelMoving();
    // Must come before the tween is made, which takes its start from `_phase`.
    SetPointer(0.0f);
    _pointerTween =
        _tweens.To<float>([this] { return _phase; }, [this](float phase) { SetPointer(phase); }, 1.0f, _moveDuration)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .SetClock(Clock::Unscaled)
            .SetLink(Owner());
}

void RewardPoinerUI::SetPointer(float val) {
    // Kept apart from the curved factor, so the tween reads back its own linear value and the
    // curve is applied once.
    _phase = val;
    _pointerFactor.SetValue(_moveCurve.Evaluate(val));
    const glm::vec2 from = _left.AnchoredPosition();
    const glm::vec2 to = _right.AnchoredPosition();
    _pointer.SetAnchoredPosition(glm::mix(from, to, _pointerFactor.Value()));
}

void RewardPoinerUI::Pause() { _pointerTween.Pause(); }

void RewardPoinerUI::Resume() { _pointerTween.Play(); }

void RewardPoinerUI::CancelMoving() {
    _pointerTween.Kill();
    _pointerTween = {};
}

}  // namespace cf
