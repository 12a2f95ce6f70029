#pragma once

#include <string>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/flow/BonusType.h"

namespace cf {

class BaseBonusView;
class CellsSelector;
class IBonusWindow;
class ILevelBonuses;
class LevelAnalytic;
class LevelBonuses;

// What became of a bonus, for the event log.
struct BonusEvent {
    enum class Kind { Spawned, Taken, Expired };
    Kind What = Kind::Spawned;
    BonusType Type = BonusType::Bomb;
    std::string Cell;    // the cell it lies on; empty for a global kind
    bool Trait = false;  // offered as the level's trait
};

// Connects each level's bonus schedule to the player's taps, the bonus window, the rewarded
// video and analytics: a tapped bonus (its banner, its cell, the window's button) asks for a
// rewarded video ("buff_rwdx" for growth, "Bonus" for the others) and is activated, and tracked,
// once the video was watched; a failed or missing video leaves it on offer.
//
// Lifetime: one for the game, held by the advert facade. The selector, the analytics and the
// window must outlive it; the subscriptions to a level's schedule end with that level.
class BonusExecutor {
public:
    static constexpr const char* GROWTH_PLACEMENT = "buff_rwdx";
    static constexpr const char* BONUS_PLACEMENT = "Bonus";

    BonusExecutor(CellsSelector& selector, LevelAnalytic& analytic);
    BonusExecutor(const BonusExecutor&) = delete;
    BonusExecutor& operator=(const BonusExecutor&) = delete;
    ~BonusExecutor() { _lifetime.End(); }

    // The window the executor offers bonuses in; set once, before play.
    void SetWindow(IBonusWindow& window);

    // A level was built; `levelBonuses` is its schedule, or null for a level without one.
    void LevelBonusesChanged(ILevelBonuses* levelBonuses);
    // The current level's schedule, or null.
    LevelBonuses* CurrentBonuses() const { return _currentBonuses.Get(); }

    Observable<BonusEvent> Events() const { return _events.AsObservable(); }

private:
    void BonusTapHandler(BaseBonusView* bonus);
    void Report(BonusEvent::Kind kind, const BaseBonusView& view, bool trait);

    CellsSelector& _selector;
    LevelAnalytic& _analytic;
    IBonusWindow* _windowUI = nullptr;
    Handle<LevelBonuses> _currentBonuses;
    // The view being taken now: its deactivation is no expiry.
    const BaseBonusView* _taking = nullptr;
    Handle<BaseBonusView> _expired;  // the view last reported gone
    Subject<BonusEvent> _events;
    Lifetime _lifetime;
};

}  // namespace cf
