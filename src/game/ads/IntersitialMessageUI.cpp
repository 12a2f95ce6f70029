/*
 * Runs the window as a cycle: Show stores the callback and hides the button, ShowBtn starts the
 * delay that reveals it, and a click goes through Close, which hides the window before control
 * returns to the caller.
 */
#include "game/ads/IntersitialMessageUI.h"

#include "engine/loop/Scheduler.h"
#include "engine/ui/UiButton.h"

namespace cf {

IntersitialMessageUI::IntersitialMessageUI(UiButton& button, Scheduler& scheduler)
    : _button(button), _scheduler(scheduler) {}

void IntersitialMessageUI::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { Close(); }).AddTo(OwnerLifetime());
}

void IntersitialMessageUI::Show(std::function<void()> callback) {
    _callback = std::move(callback);
    // A delay left over from an earlier showing would reveal the button too early in this one.
    _buttonDelay.Dispose();
    SetOwnerActive(true);
    _button.SetOwnerActive(false);
}

void IntersitialMessageUI::ShowBtn() {
    _buttonDelay = _scheduler.After(Clock::Game, BUTTON_DELAY, [this] { _button.SetOwnerActive(true); });
}

void IntersitialMessageUI::ForcedClose() {
    _buttonDelay.Dispose();
    _callback = nullptr;
    SetOwnerActive(false);
}

bool IntersitialMessageUI::IsShown() const { return OwnerActiveSelf(); }

void IntersitialMessageUI::Close() {
    _buttonDelay.Dispose();
    SetOwnerActive(false);
    // Taken out first: the callback may show the window again.
    auto callback = std::move(_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace cf
