/*
 * Answers which skin the player wears and which one a won level offers, and grants skins. The
 * state lives in GameStorage (SkinIndex, Skins) and in the skins' lockers, so Init has to run
 * before CurrentLevelRewardSkin for the levels of the remote sequence to count.
 */
#include "game/economy/PlayerSkinDistributor.h"

#include "game/economy/PlayerMutantsStorage.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/SkinLevelPurposesSequence.h"

namespace cf {

PlayerSkinDistributor::PlayerSkinDistributor(PlayerMutantsStorage& playerConfig, GameStorage& gameStorage)
    : _playerConfig(playerConfig), _gameStorage(gameStorage) {}

void PlayerSkinDistributor::Init() {
    const SkinLevelPurposesSequence sequence(DVR::SKINS_SEQUENCE.Get());
    for (PlayerSkinData& skin : _playerConfig.Mutants()) {
        // The type test is what makes the static_cast below valid; skins with another lock take no
        // level from the sequence.
        if (skin.SkinLocker().Type() != SkinLockerType::Level) continue;
        static_cast<LevelSkinLocker&>(skin.SkinLocker()).Init(sequence.GetLevelForSkin(skin.ID()));
    }
}

const PlayerSkinData& PlayerSkinDistributor::GetSkinData(int id) const {
    if (const PlayerSkinData* skin = _playerConfig.GetData(id)) return *skin;
    return *_playerConfig.GetDefault();
}

// A stored id that matches no skin falls back to the default skin.
const PlayerSkinData& PlayerSkinDistributor::CurrentSkin() const { return GetSkinData(_gameStorage.SkinIndex.Value()); }

const PlayerSkinData* PlayerSkinDistributor::CurrentLevelRewardSkin() const {
    const int level = _gameStorage.LevelIndex.Value();
    for (const PlayerSkinData& skin : _playerConfig.Mutants()) {
        if (skin.SkinLocker().Type() != SkinLockerType::Level || _gameStorage.Skins.Contain(skin.ID())) continue;
        if (!static_cast<const LevelSkinLocker&>(skin.SkinLocker()).HasLevel(level)) continue;
        // Ends the search rather than moving on: a match on id 0 or below means no offer, even if
        // a later skin unlocks at the same level.
        if (skin.ID() <= PlayerMutantsStorage::DEFAULT_SKIN_ID) return nullptr;
        return &GetSkinData(skin.ID());
    }
    return nullptr;
}

void PlayerSkinDistributor::BuyAndActivateSkin(const PlayerSkinData& skin) {
    // The owned list is a set of ids: a skin owned already is not listed twice.
    if (!_gameStorage.Skins.Contain(skin.ID())) _gameStorage.Skins.Add(skin.ID());
    // Published when the id is already in the owned list but before SkinIndex is set to it.
    _obtained.OnNext(SkinObtained{skin.ID(), SkinObtained::Way::LevelReward});
    _gameStorage.SkinIndex.SetValue(skin.ID());
}

std::span<const PlayerSkinData> PlayerSkinDistributor::GetAllSkinData() const {
    return std::as_const(_playerConfig).Mutants();
}

const SceneObject* PlayerSkinDistributor::PlayerMutantTemplate() const { return CurrentSkin().Unit(); }

}  // namespace cf
