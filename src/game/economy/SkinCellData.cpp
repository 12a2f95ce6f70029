/*
 * Looks the skin's ID up in the stored list whenever that list changes, and compares the shop's
 * selected cell with this object's own address.
 */
#include "game/economy/SkinCellData.h"

#include "game/economy/PlayerSkinData.h"
#include "game/flow/GameStorage.h"

namespace cf {

SkinCellData::SkinCellData(const PlayerSkinData& skinData, const GameStorage& storage,
                           const IReadOnlyReactiveProperty<const SkinCellData*>& selected)
    : _skinData(skinData), _locked(skinData.SkinLocker().IsLocked(storage)) {
    const int id = skinData.ID();
    // The id is captured by value because the callback outlives the constructor.
    _ownedWatch = storage.Skins.OnChanged().Subscribe(
        [this, id](const auto* skins) { _inCollection.SetValue(skins->Contain(id)); });
    _selectedWatch = selected.Subscribe([this](const SkinCellData* cell) { _selectedProperty.SetValue(cell == this); });
}

}  // namespace cf
