/*
 * Runs the inherited calculation, then overwrites its result with the raised sum.
 */
#include "game/ai/DifficultyIncreaseEnemyProperty.h"

namespace cf {

const IReadOnlyReactiveProperty<float>& DifficultyIncreaseEnemyProperty::CalculatePercentForLevel(int levelIndex) {
    const float base = BaseCustomEnemyProperty::CalculatePercentForLevel(levelIndex).Value();
    // A base of 0.5 and an increase of 0.25 store 0.75.
    if (_increaseValueCallback) _value.SetValue(base + _increaseValueCallback());
    return _value;
}

}  // namespace cf
