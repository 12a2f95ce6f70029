/*
 * Stores both callbacks, then grants the reward synchronously inside Show, so the caller's reward
 * code has finished before OnEarned subscribers run.
 */
#include "game/ads/PellRewardedAd.h"

#include <utility>

#include "publisher/PellHub.h"

namespace cf {

bool PellRewardedAd::IsAvailable() const { return _hub.IsRewardedVideoAdAvailable(); }

void PellRewardedAd::Show(std::function<void()> rewardCallback, std::function<void()> closeCallback) {
    _rewardCallback = std::move(rewardCallback);
    _closeCallback = std::move(closeCallback);
    if (_rewardCallback) _rewardCallback();
    _onEarned.OnNext();
}

}  // namespace cf
