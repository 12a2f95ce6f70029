/*
 * Copies the base rule's result into its own observable.
 */
#include "game/ai/BaseCustomEnemyProperty.h"

namespace cf {

float BaseCustomEnemyProperty::DefaultValue() const {
    return _baseCustomProperty ? _baseCustomProperty->DefaultValue() : 0.0f;
}

const IReadOnlyReactiveProperty<float>& BaseCustomEnemyProperty::CalculatePercentForLevel(int levelIndex) {
    // The number is copied once; later changes in the base's observable do not arrive here until
    // the next calculation.
    _value.SetValue(_baseCustomProperty ? _baseCustomProperty->CalculatePercentForLevel(levelIndex).Value()
                                        : DefaultValue());
    return _value;
}

}  // namespace cf
