#include "game/flow/GameStorage.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/flow/DVR.h"

namespace cf {

GameStorage::GameStorage(GameStorageAuthoring authoring) : _authoring(std::move(authoring)) {}

GameStorage::~GameStorage() {
    // Only a loaded storage has a key to save under; a storage that never loaded has no session.
    if (_loaded) LastSession.SetToNow();
}

int GameStorage::UpgradeLevel(UpgradeType type) const {
    int level = 0;
    UpgradeLevels.TryGetValue(type, level);
    return level;
}

void GameStorage::ValidateProperties() {
    _loaded = true;
    ValidateCounters();
    ValidateLevelIndex();
    ValidateSkins();
    ValidatePreviewChoice();
}

// Coins and the level index only ever grow from 0; a negative one comes from a save written by
// an older build that let them wrap, or edited from outside.
void GameStorage::ValidateCounters() {
    for (StoragePropertyInt* counter : {&LevelIndex, &Coins}) {
        if (counter->IsDebug() || counter->Value() >= 0) continue;
        Log::Warningf("The stored '{}' is {}, below 0; it is set to 0", counter->PropertyName(), counter->Value());
        counter->SetValue(0);
    }
}

void GameStorage::ValidateLevelIndex() {
    if (LevelIndex.IsDebug()) return;
    const double startLevel = DVR::START_LEVEL;
    // NaN compares false and changes nothing; a huge remote value is held to the int range.
    if (!(startLevel > static_cast<double>(LevelIndex.Value()))) return;
    const double truncated = std::min(std::trunc(startLevel), static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    LevelIndex.SetValue(static_cast<std::int32_t>(truncated));
}

bool GameStorage::OutcomePreviewShown() const {
    switch (static_cast<PreviewChoice>(OutcomePreview.Value())) {
        case PreviewChoice::On: return true;
        case PreviewChoice::Off: return false;
        case PreviewChoice::Unset: break;
    }
    return LevelIndex.Value() < PREVIEW_LEVELS;
}

void GameStorage::ToggleOutcomePreview() {
    OutcomePreview.SetValue(static_cast<std::int32_t>(OutcomePreviewShown() ? PreviewChoice::Off : PreviewChoice::On));
}

void GameStorage::ValidatePreviewChoice() {
    const std::int32_t stored = OutcomePreview.Value();
    if (stored >= static_cast<std::int32_t>(PreviewChoice::Unset) && stored <= static_cast<std::int32_t>(PreviewChoice::Off))
        return;
    Log::Warningf("The stored '{}' is {}, not 0 (unset), 1 (on) or 2 (off); it is unset", OutcomePreview.PropertyName(),
                  stored);
    OutcomePreview.SetValue(static_cast<std::int32_t>(PreviewChoice::Unset));
}

void GameStorage::ValidateSkins() {
    if (Skins.Count() == 0) Skins.Add(0);
}

}  // namespace cf
