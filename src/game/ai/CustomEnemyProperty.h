#pragma once

#include <functional>
#include <string>

#include "game/ai/BaseCustomEnemyProperty.h"

namespace cf {

// The leaf of a chance chain: reads a per-level chance list ("1,1,0.5": element i for the
// level with stored index i, the last element for every later level) and falls back to its
// authored default when the list is unusable. The result is clamped to [0, 1].
class CustomEnemyProperty : public BaseCustomEnemyProperty {
public:
    // `defaultValue` is the fallback chance; `testValues` the list used while no getter is set.
    explicit CustomEnemyProperty(float defaultValue = 0.0f, std::string testValues = {})
        : _defaultValue(defaultValue), _testValues(std::move(testValues)) {}

    float DefaultValue() const override { return _defaultValue; }
    const IReadOnlyReactiveProperty<float>& CalculatePercentForLevel(int levelIndex) override;

    // The list text is asked of `callback` at every calculation (a remote variable).
    void SetDynamicVarGetter(std::function<std::string()> callback) { _stringCallback = std::move(callback); }
    // The getter's text when one is set, otherwise the test values.
    std::string StringValue() const { return _stringCallback ? _stringCallback() : _testValues; }

private:
    float _defaultValue;
    std::string _testValues;
    std::function<std::string()> _stringCallback;
};

}  // namespace cf
