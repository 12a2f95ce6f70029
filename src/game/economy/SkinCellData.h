#pragma once

#include "engine/core/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"

namespace cf {

class GameStorage;
class PlayerSkinData;

// One skin as the shop shows it: whether the player owns it (following the stored owned list),
// whether it is the shop's selected cell (following the shop's selection), and whether its lock
// holds (decided once, when the shop opens). A skin can be opened (selected) when it is not
// locked or is owned.
//
// Lifetime: made each time the shop opens and dropped when it opens again; the skin, the storage
// and the selection must outlive it. Its two subscriptions end with it.
class SkinCellData {
public:
    SkinCellData(const PlayerSkinData& skinData, const GameStorage& storage,
                 const IReadOnlyReactiveProperty<const SkinCellData*>& selected);
    SkinCellData(const SkinCellData&) = delete;
    SkinCellData& operator=(const SkinCellData&) = delete;

    const PlayerSkinData& SkinData() const { return _skinData; }
    const IReadOnlyReactiveProperty<bool>& InCollection() const { return _inCollection; }
    const IReadOnlyReactiveProperty<bool>& Selected() const { return _selectedProperty; }
    bool Locked() const { return _locked; }
    bool CanOpen() const { return !_locked || _inCollection.Value(); }

private:
    const PlayerSkinData& _skinData;
    bool _locked;
    ReactiveProperty<bool> _inCollection{false};
    ReactiveProperty<bool> _selectedProperty{false};
    Disposable _ownedWatch;
    Disposable _selectedWatch;
};

}  // namespace cf
