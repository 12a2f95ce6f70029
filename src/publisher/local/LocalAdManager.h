#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher/local/DeferredCalls.h"
#include "publisher/local/IAdProvider.h"
#include "publisher/local/InterstitialPolicy.h"
#include "publisher/zl/AdManager.h"

namespace cf {

// A banner or native advert currently on screen.
struct DisplayAd {
    std::string Name;
    std::optional<Zl::ScreenRect> Rect;  // none for the banner, which has its own place
};

// This build's Zl ad manager, on top of the ad provider. Full-screen adverts go to the provider;
// the banner ("banner") and native adverts (OpenYsAd) are kept here as displays for the window's
// overlay to draw. The back end's per-level rule is the InterstitialPolicy of the content: an
// interstitial it allows opens when one is ready. An advert opened right after the back end
// allowed it counts as an interstitial, any other as a rewarded video.
// Owned by the publisher services; Update() runs once per frame after the provider's.
class LocalAdManager final : public Zl::AdManager {
public:
    static constexpr const char* BANNER = "banner";

    LocalAdManager(IAdProvider& provider, DeferredCalls& deferred, InterstitialPolicySettings policy = {});

    void OpenAd(const std::string& name, Zl::AdCallback callback) override;
    void CloseAd(const std::string& name) override;
    bool IsAdReady(const std::string& name) const override;
    bool IsAdBeOpenInLevel(const std::string& name, int level) const override;
    void OpenYsAd(const Zl::ScreenRect& rect, const std::string& name) override;
    void OpenYsAdWhenReady(const Zl::ScreenRect& rect, const std::string& name) override;

    // Shows the native adverts that were waiting for one to be available; the back end's clock
    // goes on by the frame's real seconds.
    void Update(double unscaledDeltaSeconds = 0.0);
    // A level started (the statistics say so): a new level end lies ahead.
    void LevelStarted() { _policy.LevelStarted(); }
    // The banner and native adverts on screen, in name order.
    std::vector<DisplayAd> Displays() const;

private:
    void Answer(const std::string& name, const Zl::AdCallback& callback, Zl::ADResult result);

    IAdProvider& _provider;
    DeferredCalls& _deferred;
    std::map<std::string, std::optional<Zl::ScreenRect>> _shown;
    std::map<std::string, Zl::ScreenRect> _waiting;
    InterstitialPolicy _policy;
    mutable std::string _allowedInterstitial;  // the placement the back end just let open
};

}  // namespace cf
