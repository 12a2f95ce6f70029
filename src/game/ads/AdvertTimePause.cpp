/*
 * Counts open adverts: from a scale of 0.5, two opens and two closes count 1, 2, 1, 0, and only
 * the last close sets 0.5 again.
 */
#include "game/ads/AdvertTimePause.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace cf {

void AdvertTimePause::Opened() {
    if (_openCount == 0) _scaleBeforeAdverts = _time.TimeScale();
    ++_openCount;
    _time.SetTimeScale(0.0f);
}

void AdvertTimePause::Closed() {
    if (_openCount == 0) {
        Log::Warning("An advert closed that the time pause had not seen open; the time scale is left alone");
        return;
    }
    if (--_openCount == 0) _time.SetTimeScale(_scaleBeforeAdverts);
}

}  // namespace cf
