/*
 * Reads and writes the debug settings in three places: GameStorage for coins, level and skins,
 * PrefsStore for the local-time choice, and static flags for the forced loss and the adverts. The
 * first two are reached through DebugInstance::instance, which is looked up at each call and may
 * be null. A change is stored before its name goes out through PropertyChanged, so listeners
 * already read the new value.
 */
#include "game/frontend/services/DebugOptions.h"

#include "engine/prefs/PrefsStore.h"
#include "game/control/TutorialUI.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/services/DebugInstance.h"

namespace cf {
namespace {

constexpr int UNLOCKED_SKINS = 6;  // the skin ids 0 to 5

}  // namespace

DebugOptions& DebugOptions::Current() {
    static DebugOptions options;
    return options;
}

std::int32_t DebugOptions::Money() const {
    const DebugInstance* debug = DebugInstance::instance;
    return debug ? debug->gameStorage.Coins.Value() : 0;
}

void DebugOptions::SetMoney(std::int32_t value) {
    DebugInstance* debug = DebugInstance::instance;
    if (!debug || value < 0) return;
    debug->gameStorage.Coins.SetValue(value);
    OnPropertyChanged("Money");
}

std::int32_t DebugOptions::Level() const {
    const DebugInstance* debug = DebugInstance::instance;
    // The stored index counts from 0, so index 4 reads as level 5; without an instance the result
    // is 0.
    return debug ? debug->gameStorage.LevelIndex.Value() + 1 : 0;
}

void DebugOptions::SetLevel(std::int32_t value) {
    DebugInstance* debug = DebugInstance::instance;
    if (!debug || value <= 0) return;
    // The index is stored before the state machine is told to load. Without that function the
    // level is still stored, but no jump follows.
    debug->gameStorage.LevelIndex.SetValue(value - 1);
    if (debug->Tutor) debug->Tutor->Hide();
    if (debug->MainStateMachineToLoadLevel) debug->MainStateMachineToLoadLevel();
    OnPropertyChanged("Level");
}

void DebugOptions::SetFail(bool value) {
    Fail_ = value;
    OnPropertyChanged("Fail");
}

void DebugOptions::SetNoAds(bool value) {
    NoAds_ = value;
    OnPropertyChanged("NoAds");
}

bool DebugOptions::UseLocalTime() {
    const DebugInstance* debug = DebugInstance::instance;
    return debug && debug->Prefs.GetInt(USE_LOCAL_TIME_KEY, 0) == 1;
}

void DebugOptions::SetUseLocalTime_(bool value) {
    DebugInstance* debug = DebugInstance::instance;
    if (!debug) return;
    debug->Prefs.SetInt(USE_LOCAL_TIME_KEY, value ? 1 : 0);
    OnPropertyChanged("UseLocalTime_");
}

void DebugOptions::isUnlockAll() {
    DebugInstance* debug = DebugInstance::instance;
    if (!debug) return;
    auto& skins = debug->gameStorage.Skins;
    // Six skins or more end the call here, with no "Skins" notice.
    if (skins.Count() > static_cast<std::size_t>(UNLOCKED_SKINS - 1)) return;
    // A skin owned twice would count twice in the shop and the skin window.
    for (int id = 0; id < UNLOCKED_SKINS; ++id)
        if (!skins.Contain(id)) skins.Add(id);
    OnPropertyChanged("Skins");
}

}  // namespace cf
