/*
 * Passes a held loading report on, clearing the flag first so repeated calls send nothing more.
 */
#include "app/window/LoadingAdsBridge.h"

#include "game/ads/ZLAdsManager.h"

namespace cf {

void LoadingAdsBridge::PassOn() {
    if (!_loaded) return;
    _loaded = false;
    ZLAdsManager::OnLoading();
}

}  // namespace cf
