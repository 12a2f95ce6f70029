#pragma once

#include <string_view>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"
#include "game/ads/ZLAdsManager.h"

namespace cf {

class BaseBonusView;
class CellsSelector;
class IBonusWindow;
class ILevelBonuses;
class LevelAnalytic;
class LevelBonuses;

// Connects each level's bonus schedule to the player's taps, the bonus window, the rewarded
// video and analytics: a tapped bonus (its banner, its cell, the window's button) asks for a
// rewarded video (placement buff_rwdx for growth, Bonus, "mission_rwdx", for the others) and is
// taken, and tracked, once the video was watched; a failed or missing video leaves it on offer.
// What becomes of each bonus is announced by its level's schedule (LevelBonuses) on the battle's
// events.
//
// Lifetime: one for the game, held by the advert facade. The selector, the analytics and the
// window must outlive it; the subscriptions to a level's schedule end with that level.
class BonusExecutor {
public:
    // The rewarded placements: growth has its own, every other kind shares one.
    static constexpr std::string_view GROWTH_PLACEMENT = ZLAdsManager::buff_rwdx;
    static constexpr std::string_view BONUS_PLACEMENT = ZLAdsManager::Bonus;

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

private:
    void BonusTapHandler(BaseBonusView* bonus);

    CellsSelector& _selector;
    LevelAnalytic& _analytic;
    IBonusWindow* _windowUI = nullptr;
    Handle<LevelBonuses> _currentBonuses;
    Lifetime _lifetime;
};

}  // namespace cf
