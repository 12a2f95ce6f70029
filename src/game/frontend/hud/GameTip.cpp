/*
 * Shows a message by raising the text's alpha and keeps one scheduled call that lowers it again.
 */
#include "game/frontend/hud/GameTip.h"

#include "engine/loop/Scheduler.h"
#include "engine/ui/UiText.h"

namespace cf {

GameTip::GameTip(UiText& text, Scheduler& scheduler) : infoText(text), _scheduler(scheduler) {}

void GameTip::OnAttach() {
    instance = this;
    infoText.SetAlpha(0.0f);
}

void GameTip::OnDestroy() {
    _hide.Dispose();
    if (instance == this) instance = nullptr;
}

void GameTip::ShowTip(const std::string& text) {
    infoText.SetText(text);
    infoText.SetAlpha(1.0f);
    // The previous tip's timer must go, or it would blank this one early.
    _hide.Dispose();
    _hide = _scheduler.After(Clock::Unscaled, SHOW_SECONDS, [this] { infoText.SetAlpha(0.0f); });
}

}  // namespace cf
