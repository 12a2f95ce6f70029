/*
 * Advances both clocks by one clamped frame: 0.5 real seconds at scale 0.5 adds 0.1 and 0.05.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace cf {

void Time::BeginFrame(double unscaledDelta) {
    _unscaledDelta = std::clamp(unscaledDelta, 0.0, MaxDelta);
    _gameDelta = _unscaledDelta * static_cast<double>(_timeScale);
    _unscaledTime += _unscaledDelta;
    _gameTime += _gameDelta;
    ++_frameCount;
}

}  // namespace cf
