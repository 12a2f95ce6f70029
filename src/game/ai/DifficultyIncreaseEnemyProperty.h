#pragma once

#include <functional>

#include "game/ai/BaseCustomEnemyProperty.h"

namespace cf {

// Adds a skill increase to its base property's chance (the sum is not clamped again; the
// chance test clamps it).
class DifficultyIncreaseEnemyProperty : public BaseCustomEnemyProperty {
public:
    const IReadOnlyReactiveProperty<float>& CalculatePercentForLevel(int levelIndex) override;

    // The increase is asked of `callback` at every calculation.
    void SetIncreaseCallback(std::function<float()> callback) { _increaseValueCallback = std::move(callback); }

private:
    std::function<float()> _increaseValueCallback;
};

}  // namespace cf
