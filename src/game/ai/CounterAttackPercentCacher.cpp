#include "game/ai/CounterAttackPercentCacher.h"

#include "game/flow/DVR.h"

namespace cf {

const IReadOnlyReactiveProperty<float>& CounterAttackPercentCacher::CalculatePercentForLevel(int levelIndex) {
    if (levelIndex == _lastLevelIndex) {
        // The same level again: the player lost it, so go easy with the plain default.
        _value.SetValue(DefaultValue());
        return _value;
    }
    _lastLevelIndex = levelIndex;
    return BaseCustomEnemyProperty::CalculatePercentForLevel(levelIndex);
}

void CounterAttackPercentCacher::IntersitialShow() {
    if (DVR::COUNTER_ATTACK_INT_OFF) _value.SetValue(DefaultValue());
}

}  // namespace cf
