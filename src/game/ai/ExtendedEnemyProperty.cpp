/*
 * Evaluates the chance chain only when asked, so a caller must ask again after the level index
 * moves to get the new chance.
 */
#include "game/ai/ExtendedEnemyProperty.h"

#include "engine/core/Log.h"
#include "game/ai/ICustomEnemyProperty.h"

namespace cf {

const IReadOnlyReactiveProperty<float>& ExtendedEnemyProperty::GetPercentage() {
    if (!_property || !_levelProperty) {
        Log::Error("ExtendedEnemyProperty: a chance was asked for before Setup; it is 0");
        return _unset;
    }
    return _property->CalculatePercentForLevel(_levelProperty->Value());
}

}  // namespace cf
