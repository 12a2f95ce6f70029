#include "game/frontend/services/ExitDetector.h"

#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "game/ads/ZLAdsManager.h"
#include "game/frontend/services/ExitView.h"
#include "publisher/zl/PayManager.h"

namespace cf {

ExitDetector::ExitDetector(const ExitDetectorParts& parts)
    : _events(parts.Events), _pay(parts.Pay), exitPopup(parts.exitPopup), _save(parts.Save) {
    _subscriptions.Add(parts.Updates.Add([this](const Time&) { Update(); }));
}

void ExitDetector::Update() {
    const InputState& input = _events.State();
    if (input.BackPressed()) BackPressed();
    if (input.KeyPressed("M")) ZLAdsManager::isInternetReady = !ZLAdsManager::isInternetReady;
}

// The panel requests the exit interstitial itself as it opens; a second request for the same
// moment would only queue a second advert behind the first.
void ExitDetector::BackPressed() {
    if (_save) _save();
    if (_pay.IsSupportExit()) {
        _pay.OpenExitGame();
        return;
    }
    if (!exitPopup) return;
    exitPopup->SetOwnerActive(true);
    exitPopup->Show();
}

}  // namespace cf
