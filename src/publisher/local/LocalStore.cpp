/*
 * Sells the configured products and keeps track of which are bought. A purchase runs from
 * BuyProduct through Ask, which opens the confirmation later, to Answer, which ends the waiting
 * state, and then to Complete or Fail. At most one purchase waits for an answer at a time, held in
 * _confirming under a fresh number. Results go out through deferred calls, so a caller can still
 * subscribe after asking.
 */
#include "publisher/local/LocalStore.h"

#include "engine/core/Log.h"

namespace cf {

LocalStore::LocalStore(std::vector<StoreProductInfo> products, DeferredCalls& deferred, StoreMode mode,
                       const std::string& purchasesPath)
    : _mode(mode), _deferred(deferred) {
    // With no products loaded Knows() is false for every id, so each fetch and purchase ends in
    // Fail.
    if (_mode == StoreMode::None) return;
    for (auto& product : products) _products[product.Id] = {product.Id, std::move(product.PriceText), false, std::move(product.TitleKey)};
    if (!purchasesPath.empty()) _purchases.emplace(purchasesPath);
    // Has to follow the filling of _products, because it marks entries that are already there.
    ReadPurchases();
}

// What the record holds of products no longer sold is kept in the file but not offered.
void LocalStore::ReadPurchases() {
    if (!_purchases) return;
    std::string problem;
    _recorded = _purchases->Read(problem);
    for (const std::string& id : _recorded)
        if (auto it = _products.find(id); it != _products.end()) it->second.IsPurchaseActive = true;
    if (!problem.empty()) Log::Errorf("Store: the record of purchases {}; no purchase is known from it", problem);
}

void LocalStore::FetchProduct(const std::string& productId) {
    if (!Knows(productId)) {
        Fail(productId, "unknown product");
        return;
    }
    // The product is copied now, so the event carries its state at the time of the call.
    _deferred.Post([this, fetched = _products.at(productId)] { _productFetched.OnNext(fetched); });
}

void LocalStore::BuyProduct(const std::string& productId) {
    if (!Knows(productId)) {
        Fail(productId, "unknown product");
        return;
    }
    // Tested before _confirming, so a product already owned succeeds even while another purchase
    // is waiting.
    if (_products.at(productId).IsPurchaseActive) {
        _deferred.Post([this, productId] { _purchaseSucceeded.OnNext(productId); });
        return;
    }
    if (_confirming) {
        Fail(productId, "another purchase is being confirmed");
        return;
    }
    if (!_presenter) {
        Fail(productId, "nothing can show the confirmation");
        return;
    }
    Ask(productId);
}

// The confirmation opens at the next update, like every other answer of the store.
void LocalStore::Ask(const std::string& productId) {
    // The number ties the posted call and the player's answer to this one purchase; a late answer
    // to purchase 1 can't settle purchase 2.
    const std::uint64_t purchase = ++_lastPurchaseId;
    _confirming = Confirming{purchase, productId};
    _deferred.Post([this, purchase, product = _products.at(productId)] {
        // The purchase may have ended before this runs: if the presenter's handle is disposed
        // first, Answer has already cleared _confirming and reported the failure.
        if (!_confirming || _confirming->Id != purchase) return;
        if (!_presenter) {
            Answer(purchase, false);
            return;
        }
        _presenter->Confirm(product, [this, purchase, generation = _presenterGeneration,
                                      alive = _lifetime.Token()](bool confirmed) {
            // The token is tested first because the other conditions read members of the store.
            if (alive.IsAlive() && _presenter && _presenterGeneration == generation) Answer(purchase, confirmed);
        });
    });
}

void LocalStore::Answer(std::uint64_t purchase, bool confirmed) {
    if (!_confirming || _confirming->Id != purchase) return;
    // Copied out because the reset below destroys the stored string.
    const std::string productId = _confirming->ProductId;
    _confirming.reset();
    if (!confirmed) {
        Log::Infof("Store: the purchase of '{}' was cancelled.", productId);
        Fail(productId, "cancelled");
        return;
    }
    Complete(productId);
}

// Recorded first: a purchase the store can't remember is not reported as made.
void LocalStore::Complete(const std::string& productId) {
    if (_purchases) {
        // The new id goes into a copy, so a failed write leaves _recorded as it was and the
        // product not bought.
        std::set<std::string> bought = _recorded;
        bought.insert(productId);
        std::string problem;
        if (!_purchases->Write(bought, problem)) {
            Log::Errorf("Store: '{}' can't be recorded: {}", productId, problem);
            Fail(productId, "the purchase can't be recorded");
            return;
        }
        _recorded = std::move(bought);
    }
    _products.at(productId).IsPurchaseActive = true;
    Log::Infof("Store: '{}' bought.", productId);
    _deferred.Post([this, productId] { _purchaseSucceeded.OnNext(productId); });
}

void LocalStore::RestorePurchases() {
    // Changes no product: recorded purchases were already marked active at construction.
    _deferred.Post([this] { _purchasesRestored.OnNext(); });
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& productId) const {
    const auto it = _products.find(productId);
    if (it == _products.end()) return std::nullopt;
    return it->second;
}

Disposable LocalStore::AttachPresenter(IPurchasePresenter& presenter) {
    _presenter = &presenter;
    // Each attachment gets its own number, so an old handle can't detach a newer presenter. With A
    // attached as 1 and B as 2, disposing A's handle finds 2 and does nothing.
    const std::uint64_t generation = ++_presenterGeneration;
    return Disposable([this, generation, alive = _lifetime.Token()] {
        if (!alive.IsAlive() || _presenterGeneration != generation) return;
        _presenter = nullptr;
        if (_confirming) Answer(_confirming->Id, false);
    });
}

void LocalStore::Fail(const std::string& productId, std::string reason) {
    // Without a store the caller's reason is replaced. The comparison below relies on the exact
    // text that FetchProduct and BuyProduct pass.
    if (_mode == StoreMode::None)
        reason = "there is no store";
    else if (reason == "unknown product")
        Log::Warningf("Store: no product '{}' in {}.", productId, PublisherContent::FILE_NAME);
    _deferred.Post([this, productId, reason = std::move(reason)] { _purchaseFailed.OnNext({productId, reason}); });
}

}  // namespace cf
