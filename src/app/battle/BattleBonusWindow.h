#pragma once

#include "engine/core/Disposable.h"
#include "engine/reactive/Subject.h"
#include "game/bonuses/IBonusWindow.h"

namespace cf {

class Scheduler;

// The bonus window of a battle played without a screen: it draws nothing, but keeps an offer as
// the game's window does. The button is offered for the bonus's time on the game clock (a
// trait's only after its announcement), then TimerOver comes, unless it was closed first.
// Press() is a press on its button.
//
// Lifetime: one per battle session; the scheduler must outlive it. Its timer ends with it.
class BattleBonusWindow final : public IBonusWindow {
public:
    explicit BattleBonusWindow(Scheduler& timers) : _timers(timers) {}

    void ShowBonus(const BaseBonusConfig& config, float duration) override;
    void ShowTrait(const BaseBonusConfig& config, float traitDuration) override;
    void Close() override;
    Observable<Unit> Clicked() const override { return _clicked.AsObservable(); }
    Observable<Unit> TimerOver() const override { return _timerOver.AsObservable(); }

    // A button is offered now.
    bool IsShown() const { return _shown; }
    // Presses the button; false, and nothing raised, while none is offered.
    bool Press();

private:
    void Offer(double afterSeconds, float duration);

    Scheduler& _timers;
    bool _shown = false;
    Disposable _timer;
    Subject<Unit> _clicked;
    Subject<Unit> _timerOver;
};

}  // namespace cf
