#pragma once

#include <span>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/economy/SkinObtained.h"
#include "game/units/IPlayerSkinSource.h"

namespace cf {

class GameStorage;
class PlayerMutantsStorage;
class PlayerSkinData;

// The one authority on the player's skins: which skin the player's units wear (the stored
// SkinIndex), which skin the level just won awards (by the remote skin sequence), and granting
// skins (the stored Skins list). The unit factory asks it for the template of the player's
// stacks.
//
// Lifetime: made by the composition root with the skins and the storage, which must outlive it;
// Init() once at start-up after the storage was loaded and the remote variables were filled.
class PlayerSkinDistributor final : public IPlayerSkinSource {
public:
    PlayerSkinDistributor(PlayerMutantsStorage& playerConfig, GameStorage& gameStorage);

    // Gives every level-locked skin its unlock level from DVR::SKINS_SEQUENCE (its authored
    // default when the sequence names none or does not parse). A later remote change counts
    // from the next start.
    void Init();

    // The skin with that id; the default skin 0 when there is none.
    const PlayerSkinData& GetSkinData(int id) const;
    // The skin the player's units wear now.
    const PlayerSkinData& CurrentSkin() const;
    // The skin to offer after winning the level of the stored index (the index is still the
    // won level's: it advances after the win screen): the first level-locked skin in authored
    // order that the player does not own and that unlocks at that level; null when none does
    // (or the one found is the default skin).
    const PlayerSkinData* CurrentLevelRewardSkin() const;
    // Owns the skin (saved) and wears it from the next stack made on (saved): the level reward.
    void BuyAndActivateSkin(const PlayerSkinData& skin);
    // Every skin BuyAndActivateSkin granted.
    Observable<SkinObtained> Obtained() const { return _obtained.AsObservable(); }
    std::span<const PlayerSkinData> GetAllSkinData() const;

    // The current skin's stack template.
    const SceneObject* PlayerMutantTemplate() const override;

private:
    PlayerMutantsStorage& _playerConfig;
    GameStorage& _gameStorage;
    Subject<SkinObtained> _obtained;
};

}  // namespace cf
