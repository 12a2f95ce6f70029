#include "game/units/RestartFactor.h"

#include <algorithm>

#include "game/flow/GameStorage.h"
#include "game/units/RestartGrowFactorConfig.h"

namespace cf {

float RestartFactor::GetCurrentGrowFactor() const { return _config.GetFactor(_gameStorage.RestartGrowFactor.Value()); }

void RestartFactor::Count() {
    // Written so that a corrupt huge count cannot overflow.
    const int counted = std::min(_gameStorage.RestartGrowFactor.Value(), _config.MaxCount() - 1);
    _gameStorage.RestartGrowFactor.SetValue(counted + 1);
}

}  // namespace cf
