#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

namespace cf {

class BaseBonusConfig;

// The bonus window as the executor drives it: a button with a running-out rim for a bonus on
// offer (a trait first flies in as a large panel), closed when the bonus is taken or gone.
class IBonusWindow {
public:
    virtual ~IBonusWindow() = default;

    virtual void ShowBonus(const BaseBonusConfig& config, float duration) = 0;
    virtual void ShowTrait(const BaseBonusConfig& config, float traitDuration) = 0;
    virtual void Close() = 0;
    // The button was pressed.
    virtual Observable<Unit> Clicked() const = 0;
    // The rim has emptied (never after Close).
    virtual Observable<Unit> TimerOver() const = 0;
};

}  // namespace cf
