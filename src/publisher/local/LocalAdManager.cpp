/*
 * Keeps the banner and native adverts as named displays and passes full-screen adverts on to the
 * provider. The policy is asked in IsAdBeOpenInLevel, and the name it allowed is remembered until
 * the next full-screen OpenAd, which uses it to tell an interstitial from a rewarded video.
 */
#include "publisher/local/LocalAdManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace cf {

LocalAdManager::LocalAdManager(IAdProvider& provider, DeferredCalls& deferred, InterstitialPolicySettings policy)
    : _provider(provider), _deferred(deferred), _policy(std::move(policy)) {}

void LocalAdManager::OpenAd(const std::string& name, Zl::AdCallback callback) {
    if (name == BANNER) {
        const bool shown = _provider.HasDisplayAds();
        if (shown) _shown[name] = std::nullopt;
        Answer(name, callback, shown ? Zl::ADResult::Success : Zl::ADResult::NotReady);
        return;
    }
    // The exchange uses the allowance up, even if the provider then opens nothing. After
    // "level_win" is allowed, the first OpenAd of it counts as an interstitial, and a second
    // without a new question counts as a rewarded video.
    const bool interstitial = std::exchange(_allowedInterstitial, {}) == name;
    const bool opened = _provider.Open(name, [name, callback](Zl::ADResult result) {
        Log::Infof("Advert '{}' closed: {}.", name, Zl::ToString(result));
        if (callback) callback(result, Zl::ADParam{name});
    });
    // Only an advert that really opened restarts a timer, so a failed attempt does not delay the
    // next interstitial.
    if (opened) _policy.Opened(name, interstitial);
    if (!opened) {
        Log::Infof("Advert '{}' is not ready.", name);
        Answer(name, callback, Zl::ADResult::NotReady);
    }
}

void LocalAdManager::CloseAd(const std::string& name) {
    _waiting.erase(name);
    // A name found among the displays was never given to the provider, so the provider is told
    // only about the others.
    if (_shown.erase(name) == 0) _provider.Close(name);
}

bool LocalAdManager::IsAdReady(const std::string& name) const {
    return name == BANNER ? _provider.HasDisplayAds() : _provider.IsReady(name);
}

bool LocalAdManager::IsAdBeOpenInLevel(const std::string& name, int level) const {
    const bool allowed = _provider.IsReady(name) && _policy.Allows(name, level);
    // A refusal also clears an earlier allowance, so only the latest question counts.
    _allowedInterstitial = allowed ? name : std::string();
    return allowed;
}

void LocalAdManager::OpenYsAd(const Zl::ScreenRect& rect, const std::string& name) {
    // Dropping the waiting entry keeps Update from later replacing this rectangle with an older
    // one.
    _waiting.erase(name);
    if (_provider.HasDisplayAds()) _shown[name] = rect;
}

void LocalAdManager::OpenYsAdWhenReady(const Zl::ScreenRect& rect, const std::string& name) {
    if (_provider.HasDisplayAds()) {
        OpenYsAd(rect, name);
    } else {
        _waiting[name] = rect;
    }
}

void LocalAdManager::Update(double unscaledDeltaSeconds) {
    _policy.Advance(unscaledDeltaSeconds);
    if (_waiting.empty() || !_provider.HasDisplayAds()) return;
    for (const auto& [name, rect] : _waiting) _shown[name] = rect;
    _waiting.clear();
}

std::vector<DisplayAd> LocalAdManager::Displays() const {
    std::vector<DisplayAd> displays;
    for (const auto& [name, rect] : _shown) displays.push_back({name, rect});
    return displays;
}

void LocalAdManager::Answer(const std::string& name, const Zl::AdCallback& callback, Zl::ADResult result) {
    if (!callback) return;
    // The name and callback are captured by value because the call runs in a later update, when
    // the caller's arguments may be gone.
    _deferred.Post([name, callback, result] { callback(result, Zl::ADParam{name}); });
}

}  // namespace cf
