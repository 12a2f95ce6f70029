/*
 * Serves the game's publisher calls from local parts: adverts are asked of the ad provider under
 * fixed names, and analytics are appended to the journal under one receiver name. Start-up has two
 * steps, since the constructor only posts a deferred call, and that call sets the flag and raises
 * the events. Code that holds the hub can therefore subscribe before anything is raised.
 */
#include "publisher/local/LocalPellHub.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace cf {

namespace {

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1 rather
// than as 0.100000001490116.
double AsWritten(float value) {
    const std::string text = fmt::format("{}", value);
    // The plain cast stands if the text can't be parsed, since from_chars leaves its output
    // untouched on failure.
    double written = static_cast<double>(value);
    std::from_chars(text.data(), text.data() + text.size(), written);
    return written;
}

}  // namespace

LocalPellHub::LocalPellHub(RemoteConfig remote, IAdProvider& ads, LocalStore& store, EventJournal& journal,
                           DeferredCalls& deferred)
    : _remote(std::move(remote)), _ads(ads), _store(store), _journal(journal) {
    // The posted call holds a bare `this`, so the hub must still exist when the deferred calls
    // run.
    deferred.Post([this] { CompleteInitialization(); });
}

void LocalPellHub::CompleteInitialization() {
    // Set before the event, so a subscriber asking IsInitialized() from its handler gets true.
    _initialized = true;
    Log::Infof("PellHub initialised (adverts: {}).", _ads.Name());
    _initializedEvent.OnNext();
    if (_ads.HasDisplayAds()) _bannerLoaded.OnNext();
}

bool LocalPellHub::IsInterstitialAvailable() const {
    return _ads.IsReady(INTERSTITIAL_AD);
}

void LocalPellHub::ShowInsterstitial() {
    const bool opened = _ads.Open(INTERSTITIAL_AD, [](Zl::ADResult result) {
        Log::Infof("PellHub interstitial closed: {}.", Zl::ToString(result));
    });
    if (!opened) Log::Info("PellHub interstitial is not ready.");
}

bool LocalPellHub::IsRewardedVideoAdAvailable() const {
    return _ads.IsReady(REWARDED_AD);
}

void LocalPellHub::TrackDesignEvent(const std::string& eventName, float value) {
    _journal.Append({RECEIVER, "design", eventName, {{"value", AsWritten(value)}}, {}});
}

void LocalPellHub::TrackProgressionEvent(ProgressionStatus status, const std::string& name, int score) {
    _journal.Append({RECEIVER, "progression", name, {{"status", ToString(status)}, {"score", score}}, {}});
}

}  // namespace cf
