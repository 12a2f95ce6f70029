#pragma once

namespace cf {

class ILevelBonuses;

// Connects each level's bonus schedule to the player's taps, the bonus window, the rewarded
// video and analytics, and activates a bonus once its video was watched. This build has the
// executor's interface only: it keeps the level's schedule it was handed and reacts to nothing,
// so no bonus is ever offered or taken until the bonuses come.
//
// Lifetime: one for the game, held by the advert facade (PellAds). The schedule it keeps
// belongs to the current level; it is replaced by the next one before that level goes.
class BonusExecutor {
public:
    // A level was built; `levelBonuses` is its schedule, or null for a level without one.
    void LevelBonusesChanged(ILevelBonuses* levelBonuses) { _currentBonuses = levelBonuses; }

    // The current level's schedule, or null.
    ILevelBonuses* CurrentBonuses() const { return _currentBonuses; }

private:
    ILevelBonuses* _currentBonuses = nullptr;
};

}  // namespace cf
