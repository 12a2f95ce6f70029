/*
 * Shows and hides the restart button by scaling it and passes its clicks on; Show and Hide share
 * one tween handle.
 */
#include "game/economy/RestartButtonUI.h"

#include "engine/ui/UiButton.h"
#include "game/economy/ButtonScaling.h"

namespace cf {

RestartButtonUI::RestartButtonUI(UiButton& button, TweenRunner& tweens) : _button(button), _tweens(tweens) {}

void RestartButtonUI::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _clicked.OnNext(); }).AddTo(OwnerLifetime());
    // Starts unclickable and at zero scale, in step with _shown being false.
    _button.SetInteractable(false);
    _button.SetOwnerLocalScale(0.0f);
}

void RestartButtonUI::Show() {
    _shown = true;
    ScaleButton(_tweens, _button, true, _scale, Clock::Unscaled);
}

void RestartButtonUI::Hide() {
    _shown = false;
    ScaleButton(_tweens, _button, false, _scale, Clock::Unscaled);
}

}  // namespace cf
