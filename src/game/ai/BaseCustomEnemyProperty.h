#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/ai/ICustomEnemyProperty.h"

namespace cf {

// A rule that passes its base property's value and default through; subclasses change one
// of them. Not copyable: holders keep references to its observable.
class BaseCustomEnemyProperty : public ICustomEnemyProperty {
public:
    BaseCustomEnemyProperty() = default;
    BaseCustomEnemyProperty(const BaseCustomEnemyProperty&) = delete;
    BaseCustomEnemyProperty& operator=(const BaseCustomEnemyProperty&) = delete;

    // The base property's default, or 0 without one.
    float DefaultValue() const override;
    // The base property's value for the level, or this rule's default without one.
    const IReadOnlyReactiveProperty<float>& CalculatePercentForLevel(int levelIndex) override;
    void SetBaseProperty(ICustomEnemyProperty* property) override { _baseCustomProperty = property; }

    const IReadOnlyReactiveProperty<float>& Value() const { return _value; }

protected:
    ReactiveProperty<float> _value{0.0f};                // the last calculation's result
    ICustomEnemyProperty* _baseCustomProperty = nullptr;  // the decorated rule, not owned
};

}  // namespace cf
