#pragma once

namespace cf {

class GameStorage;
class PrefsStore;

namespace Zl {
class CoreManager;
}

// On the "common" channel (the publisher's review build), once per installation: the player
// starts with 9999 coins and the skins 0 to 5. The installation is marked by the preference key
// "CommonChannelSettingStr" set to 1, so later starts change nothing.
//
// Lifetime: made by the composition root; Start() runs once the saved game is loaded. The core
// manager, the preferences and the storage must outlive it.
class CommonChannelSetting {
public:
    static constexpr const char* CommonChannelSettingStr = "CommonChannelSettingStr";
    static constexpr int COINS = 9999;
    static constexpr int MAX_SKINS_BEFORE = 5;  // a list with more owned skins gets none
    static constexpr int LAST_SKIN = 5;         // the skins 0 to this one are given

    CommonChannelSetting(const Zl::CoreManager& core, PrefsStore& prefs, GameStorage& gameStorage)
        : _core(core), _prefs(prefs), _gameStorage(gameStorage) {}

    void Start();

private:
    const Zl::CoreManager& _core;
    PrefsStore& _prefs;
    GameStorage& _gameStorage;
};

}  // namespace cf
