#include "publisher/local/LocalStore.h"

#include "engine/core/Log.h"

namespace cf {

LocalStore::LocalStore(std::vector<StoreProductInfo> products, DeferredCalls& deferred) : _deferred(deferred) {
    for (auto& product : products) _products[product.Id] = {product.Id, std::move(product.PriceText), false};
}

void LocalStore::FetchProduct(const std::string& productId) {
    if (!Knows(productId)) {
        FailUnknown(productId);
        return;
    }
    _deferred.Post([this, fetched = _products.at(productId)] { _productFetched.OnNext(fetched); });
}

void LocalStore::BuyProduct(const std::string& productId) {
    if (!Knows(productId)) {
        FailUnknown(productId);
        return;
    }
    _deferred.Post([this, productId] {
        _products.at(productId).IsPurchaseActive = true;
        Log::Infof("Store: '{}' bought.", productId);
        _purchaseSucceeded.OnNext(productId);
    });
}

void LocalStore::RestorePurchases() {
    _deferred.Post([this] { _purchasesRestored.OnNext(); });
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& productId) const {
    const auto it = _products.find(productId);
    if (it == _products.end()) return std::nullopt;
    return it->second;
}

void LocalStore::FailUnknown(const std::string& productId) {
    Log::Warningf("Store: no product '{}' in {}.", productId, PublisherContent::FILE_NAME);
    _deferred.Post([this, productId] { _purchaseFailed.OnNext({productId, "unknown product"}); });
}

}  // namespace cf
