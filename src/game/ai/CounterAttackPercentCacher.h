#pragma once

#include "game/ai/BaseCustomEnemyProperty.h"

namespace cf {

// Softens the counter-attack chance: a level played again right after itself gets the
// authored default instead of its computed chance, and (when the remote switch says so) an
// interstitial advert drops the chance to that default for the rest of the level.
//
// Lifetime: the remembered level index lives as long as the object (the process); it is not
// saved, so the first level after a start always gets its full value.
class CounterAttackPercentCacher : public BaseCustomEnemyProperty {
public:
    const IReadOnlyReactiveProperty<float>& CalculatePercentForLevel(int levelIndex) override;

    // An interstitial started showing: with COUNTER_ATTACK_INT_OFF on, the chance becomes the
    // base property's default; otherwise nothing changes.
    void IntersitialShow();

    // The level index of the last full calculation; -1 before the first.
    int LastLevelIndex() const { return _lastLevelIndex; }

private:
    int _lastLevelIndex = -1;
};

}  // namespace cf
