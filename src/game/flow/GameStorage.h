#pragma once

#include <type_traits>

#include "framework/storage/BaseGameStorage.h"
#include "framework/storage/StoragePropertyBool.h"
#include "framework/storage/StoragePropertyDateTime.h"
#include "framework/storage/StoragePropertyDictionary.h"
#include "framework/storage/StoragePropertyInt.h"
#include "framework/storage/StoragePropertyList.h"
#include "game/flow/GameStorageAuthoring.h"
#include "game/flow/UpgradeType.h"

namespace cf {

class UpgradeLevelsProperty : public StoragePropertyDictionary<UpgradeLevelDictionary, UpgradeType, int> {
public:
    using StoragePropertyDictionary::StoragePropertyDictionary;
};

class SkinsProperty : public StoragePropertyList<SkinsList, int> {
public:
    using StoragePropertyList::StoragePropertyList;
};

// The authored clock is the property's own clock type.
static_assert(std::is_same_v<decltype(GameStorageAuthoring::UtcNow), StoragePropertyDateTime::Clock>);

// The player's choice about the outcome preview on the attack arrow.
enum class PreviewChoice : std::int32_t {
    Unset = 0,  // never switched: shown during the first PREVIEW_LEVELS levels only
    On = 1,
    Off = 2,
};

// The game's saved state. Each field is saved under its upper-cased name ("LEVELINDEX") and
// written through on every change; the field order is the load order and the save format.
//
// Lifetime: Load() once at start-up (the init state); the PrefsStore given to it must outlive
// this object. When a loaded storage is destroyed (the game quits), LastSession is set to the
// current UTC time, which saves it.
class GameStorage : public BaseGameStorage {
private:
    // Declared before the fields, which are initialised from it.
    GameStorageAuthoring _authoring;

public:
    explicit GameStorage(GameStorageAuthoring authoring = {});
    ~GameStorage() override;

    CF_STORAGE_FIELD(StoragePropertyInt, LevelIndex, _authoring.LevelIndex.Value, _authoring.LevelIndex.Mode);
    CF_STORAGE_FIELD(StoragePropertyInt, Coins, _authoring.Coins.Value, _authoring.Coins.Mode);
    CF_STORAGE_FIELD(StoragePropertyBool, Vibro, _authoring.Vibro.Value, _authoring.Vibro.Mode);
    CF_STORAGE_FIELD(StoragePropertyBool, Sound, _authoring.Sound.Value, _authoring.Sound.Mode);
    CF_STORAGE_FIELD(StoragePropertyInt, RestartGrowFactor, _authoring.RestartGrowFactor.Value,
                     _authoring.RestartGrowFactor.Mode);
    CF_STORAGE_FIELD(StoragePropertyInt, SkinIndex, _authoring.SkinIndex.Value, _authoring.SkinIndex.Mode);
    CF_STORAGE_FIELD(StoragePropertyInt, WinStreak, _authoring.WinStreak.Value, _authoring.WinStreak.Mode);
    CF_STORAGE_FIELD(StoragePropertyBool, InterMessageShowed, _authoring.InterMessageShowed.Value,
                     _authoring.InterMessageShowed.Mode);
    CF_STORAGE_FIELD(StoragePropertyBool, RateUsShowed, _authoring.RateUsShowed.Value, _authoring.RateUsShowed.Mode);
    CF_STORAGE_FIELD(StoragePropertyBool, NoAds, _authoring.NoAds.Value, _authoring.NoAds.Mode);
    CF_STORAGE_FIELD(UpgradeLevelsProperty, UpgradeLevels, _authoring.UpgradeLevels.Value,
                     _authoring.UpgradeLevels.Mode);
    CF_STORAGE_FIELD(SkinsProperty, Skins, _authoring.Skins.Value, _authoring.Skins.Mode);
    CF_STORAGE_FIELD(StoragePropertyDateTime, LastSession, _authoring.LastSessionMode, _authoring.UtcNow);
    // Settings added after the first release: saves without them load the defaults.
    CF_STORAGE_FIELD(StoragePropertyInt, OutcomePreview, _authoring.OutcomePreview.Value,
                     _authoring.OutcomePreview.Mode);
    // Team shapes and the palette for colour vision deficiencies.
    CF_STORAGE_FIELD(StoragePropertyBool, TeamMarkers, _authoring.TeamMarkers.Value, _authoring.TeamMarkers.Mode);

    // Levels (counted from the first) during which the outcome preview shows until the player
    // switches it.
    static constexpr std::int32_t PREVIEW_LEVELS = 10;
    // Whether the outcome preview shows on the stored level: the player's choice once made.
    bool OutcomePreviewShown() const;
    // The settings switch: the opposite of what shows now, kept from then on at every level.
    void ToggleOutcomePreview();

    // The stored level of `type`; 0 when the player never bought it.
    int UpgradeLevel(UpgradeType type) const;

    // Sets a negative stored level index or coin count to 0, with a warning.
    void ValidateCounters();
    // Raises a level index below the remote START_LEVEL to it (truncated); a debug LevelIndex
    // is left alone.
    void ValidateLevelIndex();
    // Gives a player without skins the default skin 0.
    void ValidateSkins();
    // A stored preview choice that is none of PreviewChoice is forgotten, with a warning.
    void ValidatePreviewChoice();

protected:
    void ValidateProperties() override;

private:
    bool _loaded = false;
};

}  // namespace cf
