/*
 * Copies the store's view of one product into the saved no-ads flag, at Init and after each
 * restore the store reports.
 */
#include "game/ads/IAPRestorer.h"

#include "engine/core/Log.h"
#include "game/flow/GameStorage.h"
#include "publisher/PellHub.h"

namespace cf {

IAPRestorer::IAPRestorer(PellHub& store, ProductIDs noadsID, GameStorage& gameStorage)
    : _store(store), _noadsID(std::move(noadsID)), _gameStorage(gameStorage) {}

void IAPRestorer::Init() {
    // A repeated Init only updates; a second subscription would run the handler twice per restore.
    if (!_initialized) {
        _initialized = true;
        _store.PurchasesRestored().Subscribe([this](const Unit&) { UpdateAll(); }).AddTo(_lifetime);
    }
    UpdateAll();
}

void IAPRestorer::UpdateAll() {
    const std::optional<StoreProduct> product = _store.FindProduct(_noadsID.AndroidProductId);
    if (!product) return;
    if (product->IsPurchaseActive && !_gameStorage.NoAds.Value()) Log::Info("IAPRestorer: the no-ads purchase is restored");
    // The "or" keeps a flag that is already set, even when the store reports the purchase as
    // inactive.
    _gameStorage.NoAds.SetValue(_gameStorage.NoAds.Value() || product->IsPurchaseActive);
}

}  // namespace cf
