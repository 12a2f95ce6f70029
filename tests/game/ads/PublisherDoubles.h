/*
 * Test doubles for the statistics, core, advert and hub interfaces, plus the printers and builders
 * that make their records easy to compare. The doubles hold no game logic: calls are appended to
 * public vectors, and answers come from public fields that a test may change at any moment.
 * Adverts opened on the scripted manager stay open until the test answers them by index, so
 * overlapping, late and repeated outcomes can be played out without a clock.
 */
#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "game/ads/StatisticsEvent.h"
#include "publisher/PellHub.h"
#include "publisher/zl/AdManager.h"
#include "publisher/zl/CoreManager.h"
#include "publisher/zl/TjManager.h"

// Small stand-ins for the publisher services, shared by the advert and analytics tests.

namespace cf {

// GoogleTest finds this through the namespace of the event type, so in cf::testing it would be
// missed and a failed comparison would be hard to read. An upgrade event ends in "(self_upgrade
// power=1)".
inline void PrintTo(const StatisticsEvent& event, std::ostream* out) {
    *out << ToString(event.Call) << "(" << event.EventId;
    for (const auto& [key, value] : event.Attributes) *out << " " << key << "=" << value;
    *out << ")";
}

}  // namespace cf

namespace cf::testing {

// Records every statistics call as it arrived.
class RecordingTjManager final : public Zl::TjManager {
public:
    // Stores the same record as the overload below does with an empty attribute map, so a test
    // can't tell the two apart and need not care which one was called.
    void TJCustomEvent(const std::string& eventId) override { Calls.push_back({StatisticsCall::CustomEvent, eventId, {}}); }
    void TJCustomEvent(const std::string& eventId, const Zl::TjAttributes& attributes) override {
        Calls.push_back({StatisticsCall::CustomEvent, eventId, attributes});
    }
    // Level calls carry no event id. Their arguments become "level" and "score" attributes, so the
    // different calls share one record type and a test can compare the whole list, order included.
    void StartLevel(const std::string& level) override { Calls.push_back({StatisticsCall::StartLevel, {}, {{"level", level}}}); }
    void FinishLevel(const std::string& level, const std::string& score) override {
        Calls.push_back({StatisticsCall::FinishLevel, {}, {{"level", level}, {"score", score}}});
    }
    void FailLevel(const std::string& level, const std::string& score) override {
        Calls.push_back({StatisticsCall::FailLevel, {}, {{"level", level}, {"score", score}}});
    }

    std::vector<StatisticsEvent> Calls;
};

// A core manager on a channel the test chooses.
class FakeCoreManager final : public Zl::CoreManager {
public:
    // Read afresh on each call, so a test can change Channel while a facade is already installed.
    std::string GetChannel() const override { return Channel; }
    std::string getConfigPubkitValue(const std::string&) const override { return {}; }
    void OpenPrivacyPolicy() override {}
    void OpenUserAgreementByWeb() override {}

    std::string Channel = "desktop";
};

// An ad manager whose adverts end when the test answers them, in any order. Readiness is per
// name (Ready by default); the interstitial rule opens only the levels in OpenLevels (every
// level when empty) and remembers the levels it was asked for.
class ScriptedAdManager final : public Zl::AdManager {
public:
    // A request stays in the list after it is answered. Indexes therefore don't shift, and the
    // same callback can be run again to play a second outcome.
    struct Request {
        std::string Name;
        Zl::AdCallback Callback;
    };

    void OpenAd(const std::string& name, Zl::AdCallback callback) override { Requests.push_back({name, std::move(callback)}); }
    void CloseAd(const std::string& name) override { Closed.push_back(name); }
    bool IsAdReady(const std::string& name) const override { return !NotReady.contains(name); }
    bool IsAdBeOpenInLevel(const std::string&, int level) const override {
        AskedLevels.push_back(level);
        return OpenLevels.empty() || OpenLevels.contains(level);
    }
    void OpenYsAd(const Zl::ScreenRect&, const std::string&) override {}
    void OpenYsAdWhenReady(const Zl::ScreenRect&, const std::string&) override {}

    // Ends the request made `index`-th (from 0) with `result`.
    void Answer(std::size_t index, Zl::ADResult result) { Requests.at(index).Callback(result, {Requests.at(index).Name}); }

    std::vector<Request> Requests;
    std::vector<std::string> Closed;
    std::set<std::string> NotReady;
    std::set<int> OpenLevels;
    // Mutable because the const question IsAdBeOpenInLevel writes here. The level is noted before
    // the rule is applied, so refused levels are listed too.
    mutable std::vector<int> AskedLevels;
};

// One analytics call that reached the hub.
struct HubEvent {
    std::string Kind;  // "design" or "progression"
    std::string Name;
    float Value = 0.0f;
    ProgressionStatus Status = ProgressionStatus::Undefined;
    int Score = 0;

    // Compares every field, the float exactly, so fields an event doesn't use must keep their
    // defaults on both sides.
    friend bool operator==(const HubEvent&, const HubEvent&) = default;
    friend void PrintTo(const HubEvent& event, std::ostream* out) {
        *out << event.Kind << " '" << event.Name << "' value " << event.Value << " status "
             << ToString(event.Status) << " score " << event.Score;
    }
};

// Status and Score keep their defaults, Undefined and 0. RecordingPellHub builds its design
// records with this same function, so expected and recorded events agree in the unused fields.
inline HubEvent Design(std::string name, float value = 0.0f) { return {"design", std::move(name), value}; }
// Fixes the score at 0; an event tracked with another score needs its HubEvent written out in full
// to compare equal.
inline HubEvent Progression(ProgressionStatus status, std::string name) {
    return {"progression", std::move(name), 0.0f, status, 0};
}

// A hub that records its analytics and answers the advert questions as the test sets them.
class RecordingPellHub final : public PellHub {
public:
    bool IsInitialized() const override { return true; }
    // The hub counts as initialized from the start and nothing here fires this event, so code that
    // waits for it instead of asking IsInitialized would not go on.
    Observable<Unit> Initialized() const override { return _initialized.AsObservable(); }
    bool IsInterstitialAvailable() const override { return InterstitialAvailable; }
    void ShowInsterstitial() override { ++InterstitialsShown; }
    bool IsRewardedVideoAdAvailable() const override { return RewardedAvailable; }
    Observable<Unit> BannerLoaded() const override { return BannerLoadedEvent.AsObservable(); }
    void TrackDesignEvent(const std::string& eventName, float value) override { Events.push_back(Design(eventName, value)); }
    void TrackProgressionEvent(ProgressionStatus status, const std::string& name, int score) override {
        Events.push_back({"progression", name, 0.0f, status, score});
    }
    void FetchProduct(const std::string&) override {}
    void BuyProduct(const std::string&) override {}
    void RestorePurchases() override {}
    std::optional<StoreProduct> FindProduct(const std::string&) const override { return std::nullopt; }
    Observable<StoreProduct> ProductFetched() const override { return {}; }
    Observable<std::string> PurchaseSucceeded() const override { return {}; }
    Observable<PurchaseFailure> PurchaseFailed() const override { return {}; }
    Observable<Unit> PurchasesRestored() const override { return {}; }

    std::vector<HubEvent> Events;
    bool InterstitialAvailable = false;
    bool RewardedAvailable = false;
    int InterstitialsShown = 0;
    Subject<Unit> BannerLoadedEvent;

private:
    // The four lookups hand back the caller's default whatever the key, so code under test runs on
    // its built-in values.
    bool LookupBool(std::string_view, bool defaultValue) const override { return defaultValue; }
    double LookupDouble(std::string_view, double defaultValue) const override { return defaultValue; }
    std::int64_t LookupLong(std::string_view, std::int64_t defaultValue) const override { return defaultValue; }
    std::string LookupString(std::string_view, const std::string& defaultValue) const override { return defaultValue; }

    Subject<Unit> _initialized;
};

}  // namespace cf::testing
