/*
 * Decides whether a level-end interstitial may open, from the level number, a count per level end
 * and two running timers. Opened and LevelStarted keep the count, Opened and Advance the timers,
 * and Allows only reads them.
 */
#include "publisher/local/InterstitialPolicy.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {

InterstitialPolicy::InterstitialPolicy(InterstitialPolicySettings settings) : _settings(std::move(settings)) {}

bool InterstitialPolicy::IsLevelEnd(const std::string& placement) const {
    const auto& placements = _settings.LevelEndPlacements;
    return std::find(placements.begin(), placements.end(), placement) != placements.end();
}

bool InterstitialPolicy::Allows(const std::string& placement, int level) const {
    if (!IsLevelEnd(placement)) return true;
    const char* refusal = nullptr;
    // The level is 1-based and the setting 0-based: with FirstLevelIndex 2, level 2 gives 1 and is
    // refused, while level 3 gives 2 and passes.
    if (level - 1 < _settings.FirstLevelIndex)
        refusal = "too early in the game";
    else if (_openedThisLevelEnd >= _settings.PerLevelEnd)
        refusal = "one was shown at this level end already";
    else if (_sinceInterstitial < _settings.MinSecondsBetween)
        refusal = "the last interstitial was too recent";
    else if (_sinceRewarded < _settings.QuietSecondsAfterRewarded)
        refusal = "a rewarded video was just watched";
    if (refusal) Log::Infof("Back end: no interstitial '{}' at level {}: {}.", placement, level, refusal);
    return refusal == nullptr;
}

void InterstitialPolicy::Opened(const std::string& placement, bool interstitial) {
    if (!interstitial) {
        _sinceRewarded = 0.0;
        return;
    }
    _sinceInterstitial = 0.0;
    // An interstitial at another placement restarts the timer above but does not use up the
    // allowance of this level end.
    if (IsLevelEnd(placement)) ++_openedThisLevelEnd;
}

void InterstitialPolicy::Advance(double unscaledSeconds) {
    _sinceInterstitial += unscaledSeconds;
    _sinceRewarded += unscaledSeconds;
}

}  // namespace cf
