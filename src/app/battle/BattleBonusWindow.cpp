/*
 * Runs an offer as two timers on the game clock: the first waits until the button may be pressed,
 * the second ends the offer and raises TimerOver. Both use one handle, so Close cancels whichever
 * is pending.
 */
#include "app/battle/BattleBonusWindow.h"

#include "engine/loop/Scheduler.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"

namespace cf {

void BattleBonusWindow::ShowBonus(const BaseBonusConfig&, float duration) { Offer(0.0, duration); }

// The game's window announces a trait on its panel first; its button comes after that.
void BattleBonusWindow::ShowTrait(const BaseBonusConfig&, float traitDuration) {
    Offer(LevelTraitWindowUI::TRAIT_BUTTON_AT, traitDuration);
}

void BattleBonusWindow::Offer(double afterSeconds, float duration) {
    _shown = false;
    _timer = _timers.After(Clock::Game, afterSeconds, [this, duration] {
        _shown = true;
        _timer = _timers.After(Clock::Game, duration, [this] {
            _shown = false;
            _timerOver.OnNext();
        });
    });
}

void BattleBonusWindow::Close() {
    _shown = false;
    _timer.Dispose();
}

bool BattleBonusWindow::Press() {
    if (!_shown) return false;
    // A press leaves the offer standing; only Close, the timer or a new offer ends it.
    _clicked.OnNext();
    return true;
}

}  // namespace cf
