#pragma once

#include <string>
#include <vector>

namespace cf {

// How this build's back end paces the interstitials the game asks for at a level's end
// (content/publisher.json, "interstitials"). Without placements (the default) the rule governs
// none, and every interstitial that is ready opens.
struct InterstitialPolicySettings {
    std::vector<std::string> LevelEndPlacements;  // e.g. "level_win", "game_win", "game_fail"
    int FirstLevelIndex = 2;                  // 0-based: the first level whose end may show one
    int PerLevelEnd = 1;                      // at most this many between two level starts
    double MinSecondsBetween = 60.0;          // real seconds from one interstitial to the next
    double QuietSecondsAfterRewarded = 30.0;  // real seconds after a rewarded video with none
};

// The back end's rule for the level-end interstitials: it answers whether one of the
// level-end placements may open at a level, and is told what opened. Other interstitial
// placements (the game paces its mid-level one itself) are not refused here, but their opening
// counts towards the time between interstitials. Reads no clock: Advance() is given real
// seconds once per frame.
class InterstitialPolicy {
public:
    explicit InterstitialPolicy(InterstitialPolicySettings settings = {});

    // Whether the back end lets `placement` open at the 1-based level number `level`.
    bool Allows(const std::string& placement, int level) const;
    // An advert opened: an interstitial when `interstitial`, otherwise a rewarded video.
    void Opened(const std::string& placement, bool interstitial);
    // A level started: a new level end lies ahead.
    void LevelStarted() { _openedThisLevelEnd = 0; }
    void Advance(double unscaledSeconds);

    const InterstitialPolicySettings& Settings() const { return _settings; }

private:
    bool IsLevelEnd(const std::string& placement) const;

    InterstitialPolicySettings _settings;
    int _openedThisLevelEnd = 0;
    double _sinceInterstitial = 1.0e9;  // real seconds; none yet counts as long ago
    double _sinceRewarded = 1.0e9;
};

}  // namespace cf
