#pragma once

namespace cf {

class PellIntersitialAd;

// Paces the mid-level interstitials: while a level is played a countdown runs, and when it is
// over the dispatcher waits for a calm moment, shows its message window and requests the
// interstitial. This build has the dispatcher's interface and its show permission only; the
// countdown, the wait and the window come with the pacing itself. Until then it never shows or
// requests anything.
//
// Lifetime: one for the game, referenced by PellAds; the interstitial given to Init must outlive
// it.
class IntersitialAdDispatcher {
public:
    // Once, at start-up, through PellAds::Init.
    void Init(PellIntersitialAd& interAd) { _intersitialAd = &interAd; }
    // A level's play starts: interstitials may come again.
    void ResumeTimer() { _canShow = true; }
    // The level ended or is being restarted: no interstitial until the next ResumeTimer.
    void PauseTimer() { _canShow = false; }

    bool CanShow() const { return _canShow; }
    // The interstitial given to Init, or null before it.
    PellIntersitialAd* IntersitialAd() const { return _intersitialAd; }

private:
    PellIntersitialAd* _intersitialAd = nullptr;
    bool _canShow = false;
};

}  // namespace cf
