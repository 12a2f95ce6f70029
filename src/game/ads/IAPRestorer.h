#pragma once

#include "engine/core/Lifetime.h"
#include "game/ads/ProductIDs.h"

namespace cf {

class GameStorage;
class PellHub;

// Brings a purchase the store knows of back into the saved game: the no-ads product's active
// purchase sets NoAds (which is never cleared here). Init() listens to the store's restored
// purchases and updates once; UpdateAll() updates again.
//
// Lifetime: made by the composition root; its handler is removed when it goes. The store and the
// storage must outlive it.
class IAPRestorer {
public:
    IAPRestorer(PellHub& store, ProductIDs noadsID, GameStorage& gameStorage);

    void Init();
    void UpdateAll();

private:
    PellHub& _store;
    ProductIDs _noadsID;
    GameStorage& _gameStorage;
    bool _initialized = false;
    Lifetime _lifetime;
};

}  // namespace cf
