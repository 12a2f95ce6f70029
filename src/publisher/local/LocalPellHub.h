#pragma once

#include "engine/reactive/Subject.h"
#include "publisher/PellHub.h"
#include "publisher/local/DeferredCalls.h"
#include "publisher/local/EventJournal.h"
#include "publisher/local/IAdProvider.h"
#include "publisher/local/LocalStore.h"
#include "publisher/local/RemoteConfig.h"

namespace cf {

// This build's PellHub: remote variables from the remote configuration file, adverts from the ad
// provider, analytics into the event journal, the local store. It reports itself initialised at
// the first update after it was made (the remote values are there from the start), and that a
// banner was loaded when the provider shows banners. Owned by the publisher services, which
// outlive every reference the game holds.
class LocalPellHub final : public PellHub {
public:
    static constexpr const char* RECEIVER = "PellHub";
    static constexpr const char* INTERSTITIAL_AD = "pell_interstitial";
    static constexpr const char* REWARDED_AD = "pell_rewarded";

    LocalPellHub(RemoteConfig remote, IAdProvider& ads, LocalStore& store, EventJournal& journal,
                 DeferredCalls& deferred);

    bool IsInitialized() const override { return _initialized; }
    Observable<Unit> Initialized() const override { return _initializedEvent.AsObservable(); }

    bool IsInterstitialAvailable() const override;
    void ShowInsterstitial() override;
    bool IsRewardedVideoAdAvailable() const override;
    Observable<Unit> BannerLoaded() const override { return _bannerLoaded.AsObservable(); }

    void TrackDesignEvent(const std::string& eventName, float value) override;
    void TrackProgressionEvent(ProgressionStatus status, const std::string& name, int score) override;

    void FetchProduct(const std::string& productId) override { _store.FetchProduct(productId); }
    void BuyProduct(const std::string& productId) override { _store.BuyProduct(productId); }
    void RestorePurchases() override { _store.RestorePurchases(); }
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override {
        return _store.FindProduct(productId);
    }
    Observable<StoreProduct> ProductFetched() const override { return _store.ProductFetched(); }
    Observable<std::string> PurchaseSucceeded() const override { return _store.PurchaseSucceeded(); }
    Observable<PurchaseFailure> PurchaseFailed() const override { return _store.PurchaseFailed(); }
    Observable<Unit> PurchasesRestored() const override { return _store.PurchasesRestored(); }

private:
    void CompleteInitialization();

    bool LookupBool(std::string_view key, bool defaultValue) const override { return _remote.Get(key, defaultValue); }
    double LookupDouble(std::string_view key, double defaultValue) const override { return _remote.Get(key, defaultValue); }
    std::int64_t LookupLong(std::string_view key, std::int64_t defaultValue) const override {
        return _remote.Get(key, defaultValue);
    }
    std::string LookupString(std::string_view key, const std::string& defaultValue) const override {
        return _remote.Get(key, defaultValue);
    }

    RemoteConfig _remote;
    IAdProvider& _ads;
    LocalStore& _store;
    EventJournal& _journal;
    bool _initialized = false;
    Subject<Unit> _initializedEvent;
    Subject<Unit> _bannerLoaded;
};

}  // namespace cf
