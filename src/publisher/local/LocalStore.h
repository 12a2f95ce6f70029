#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Subject.h"
#include "publisher/PellHub.h"
#include "publisher/PublisherSettings.h"
#include "publisher/local/DeferredCalls.h"
#include "publisher/local/IPurchasePresenter.h"
#include "publisher/local/PublisherContent.h"
#include "publisher/local/StorePurchasesFile.h"

namespace cf {

// The store of this build (--store).
//
// "simulated" sells the products of content/publisher.json without payment: a purchase asks the
// attached presenter (the window's confirmation overlay) and succeeds when the player confirms,
// fails when they cancel, when nothing is attached to ask on, or when the purchase can't be
// recorded. It remembers what was bought in a file of its own (StorePurchasesFile), apart from
// the game's saved values, so the lookup by id finds a purchase after the save was wiped. A
// damaged record is reported and counts as no purchases. A product already bought is bought
// again at once, without asking, as stores do for non-consumables.
//
// "none" knows no product: every fetch and purchase fails.
//
// Answers arrive as events at the next update, never inside the call. Owned by the publisher
// services; the functions it hands out do nothing once it is gone.
class LocalStore {
public:
    LocalStore(std::vector<StoreProductInfo> products, DeferredCalls& deferred, StoreMode mode = StoreMode::Simulated,
               const std::string& purchasesPath = {});

    std::string_view Name() const { return _mode == StoreMode::None ? "none" : "simulated"; }

    void FetchProduct(const std::string& productId);
    void BuyProduct(const std::string& productId);
    void RestorePurchases();
    std::optional<StoreProduct> FindProduct(const std::string& productId) const;

    Observable<StoreProduct> ProductFetched() const { return _productFetched.AsObservable(); }
    Observable<std::string> PurchaseSucceeded() const { return _purchaseSucceeded.AsObservable(); }
    Observable<PurchaseFailure> PurchaseFailed() const { return _purchaseFailed.AsObservable(); }
    Observable<Unit> PurchasesRestored() const { return _purchasesRestored.AsObservable(); }

    // Attaches the overlay that confirms purchases (replacing any other) until the handle is
    // disposed. A purchase waiting for a presenter that goes fails.
    Disposable AttachPresenter(IPurchasePresenter& presenter);
    // Whether a purchase waits for the player's answer.
    bool IsConfirming() const { return _confirming.has_value(); }

private:
    bool Knows(const std::string& productId) const { return _products.contains(productId); }
    void Fail(const std::string& productId, std::string reason);
    void Ask(const std::string& productId);
    void Answer(std::uint64_t purchase, bool confirmed);
    void Complete(const std::string& productId);
    void ReadPurchases();

    StoreMode _mode;
    std::map<std::string, StoreProduct> _products;  // by id
    std::optional<StorePurchasesFile> _purchases;   // none: purchases last the run
    std::set<std::string> _recorded;                // what the record holds, products no longer sold included
    DeferredCalls& _deferred;
    IPurchasePresenter* _presenter = nullptr;
    std::uint64_t _presenterGeneration = 0;
    struct Confirming {
        std::uint64_t Id = 0;
        std::string ProductId;
    };
    std::optional<Confirming> _confirming;
    std::uint64_t _lastPurchaseId = 0;
    Subject<StoreProduct> _productFetched;
    Subject<std::string> _purchaseSucceeded;
    Subject<PurchaseFailure> _purchaseFailed;
    Subject<Unit> _purchasesRestored;
    Lifetime _lifetime;
};

}  // namespace cf
