#pragma once

#include <optional>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "publisher/IRemoteVariables.h"

namespace cf {

// Status of a progression event (the start, completion or failure of a named level).
enum class ProgressionStatus {
    Undefined = 0,
    Start = 1,
    Complete = 2,
    Fail = 3,
};

const char* ToString(ProgressionStatus status);

// A product of the store as the store describes it.
struct StoreProduct {
    std::string Id;
    std::string PriceText;          // the price as the store formats it, shown as it stands
    bool IsPurchaseActive = false;  // bought and not refunded
    std::string TitleKey;           // the language key of its name; empty: none
};

// A purchase or a product fetch that did not go through.
struct PurchaseFailure {
    std::string ProductId;
    std::string Reason;  // for the log
};

// The facade of the mediation, analytics, store and remote-configuration services of one
// publisher. One instance serves the whole run; the game holds a reference. Every call comes
// from the main thread; every event arrives on it after the call that caused it, never inside.
//
// Remote variables (the Get overloads inherited from IRemoteVariables) answer at once; from
// the moment IsInitialized() is true they hold the remote values.
class PellHub : public IRemoteVariables {
public:
    // Whether the services have finished starting up.
    virtual bool IsInitialized() const = 0;
    // Emits once when the services have finished starting up.
    virtual Observable<Unit> Initialized() const = 0;

    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInsterstitial() = 0;
    virtual bool IsRewardedVideoAdAvailable() const = 0;
    // Emits when a banner has been loaded.
    virtual Observable<Unit> BannerLoaded() const = 0;

    // A design event: a colon-separated name and a value.
    virtual void TrackDesignEvent(const std::string& eventName, float value) = 0;
    // A progression event for the level called `name`.
    virtual void TrackProgressionEvent(ProgressionStatus status, const std::string& name, int score) = 0;

    // Store. FetchProduct answers with ProductFetched or PurchaseFailed, BuyProduct with
    // PurchaseSucceeded or PurchaseFailed, RestorePurchases with PurchasesRestored.
    virtual void FetchProduct(const std::string& productId) = 0;
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    // The product with that id, or none when the store does not know it.
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    virtual Observable<StoreProduct> ProductFetched() const = 0;
    virtual Observable<std::string> PurchaseSucceeded() const = 0;  // the product id
    virtual Observable<PurchaseFailure> PurchaseFailed() const = 0;
    virtual Observable<Unit> PurchasesRestored() const = 0;
};

}  // namespace cf
