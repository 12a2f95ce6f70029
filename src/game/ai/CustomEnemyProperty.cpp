/*
 * Turns list text into one chance, parsing it afresh at each call.
 */
#include "game/ai/CustomEnemyProperty.h"

#include <algorithm>

#include "game/flow/EnemyCustomerExtensions.h"

namespace cf {

const IReadOnlyReactiveProperty<float>& CustomEnemyProperty::CalculatePercentForLevel(int levelIndex) {
    const auto list = EnemyCustomerExtensions::SplitFloats(StringValue());
    float value = DefaultValue();
    if (list && !list->empty()) {
        const int last = static_cast<int>(list->size()) - 1;
        // The index is clamped at both ends: with three elements, level 7 reads element 2 and
        // level -1 reads element 0.
        value = (*list)[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
    }
    _value.SetValue(std::clamp(value, 0.0f, 1.0f));
    return _value;
}

}  // namespace cf
