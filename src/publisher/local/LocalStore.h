#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "publisher/PellHub.h"
#include "publisher/local/DeferredCalls.h"
#include "publisher/local/PublisherContent.h"

namespace cf {

// The store of this build: it sells the products of content/publisher.json, and every purchase
// of a known product succeeds at once, without payment. Purchases last for the run only (the game
// keeps what it bought in its own saved state), so a restore finds nothing new. Answers arrive as
// events at the next update. Owned by the publisher services.
class LocalStore {
public:
    LocalStore(std::vector<StoreProductInfo> products, DeferredCalls& deferred);

    void FetchProduct(const std::string& productId);
    void BuyProduct(const std::string& productId);
    void RestorePurchases();
    std::optional<StoreProduct> FindProduct(const std::string& productId) const;

    Observable<StoreProduct> ProductFetched() const { return _productFetched.AsObservable(); }
    Observable<std::string> PurchaseSucceeded() const { return _purchaseSucceeded.AsObservable(); }
    Observable<PurchaseFailure> PurchaseFailed() const { return _purchaseFailed.AsObservable(); }
    Observable<Unit> PurchasesRestored() const { return _purchasesRestored.AsObservable(); }

private:
    bool Knows(const std::string& productId) const { return _products.contains(productId); }
    void FailUnknown(const std::string& productId);

    std::map<std::string, StoreProduct> _products;  // by id
    DeferredCalls& _deferred;
    Subject<StoreProduct> _productFetched;
    Subject<std::string> _purchaseSucceeded;
    Subject<PurchaseFailure> _purchaseFailed;
    Subject<Unit> _purchasesRestored;
};

}  // namespace cf
