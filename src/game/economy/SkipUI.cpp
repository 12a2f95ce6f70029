/*
 * Brings a button in after a game-time wait and takes it away again: Show starts the wait, Appear
 * scales the button up when it ends, and Hide drops the wait before scaling down.
 */
#include "game/economy/SkipUI.h"

#include "engine/loop/Scheduler.h"
#include "engine/ui/UiButton.h"
#include "game/economy/ButtonScaling.h"

namespace cf {

SkipUI::SkipUI(UiButton& button, float showDelay, Scheduler& scheduler, TweenRunner& tweens)
    : _button(button), _showDelay(showDelay), _scheduler(scheduler), _tweens(tweens) {}

void SkipUI::OnAttach() {
    _button.SetOwnerLocalScale(0.0f);
    _button.SetInteractable(false);
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _clicked.OnNext(); }).AddTo(OwnerLifetime());
}

void SkipUI::Show() {
    if (_pending) return;
    _pending = true;
    _shown = true;
    _pendingShow = _scheduler.After(Clock::Game, _showDelay, [this] { Appear(); });
}

void SkipUI::Hide() {
    // Must come first: a wait left running would call Appear after the button was hidden.
    _pendingShow.Dispose();
    _pending = false;
    _shown = false;
    ScaleButton(_tweens, _button, false, _scale, Clock::Game);
}

void SkipUI::Appear() {
    _pending = false;
    ScaleButton(_tweens, _button, true, _scale, Clock::Game);
}

}  // namespace cf
