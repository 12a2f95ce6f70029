/*
 * Gives a new installation on one channel its starting coins and skins, guarded by a stored mark.
 */
#include "game/ads/CommonChannelSetting.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/PublisherChannel.h"
#include "game/flow/GameStorage.h"
#include "publisher/zl/CoreManager.h"

namespace cf {

// A skin owned already is not added again: the list holds each skin once.
void CommonChannelSetting::Start() {
    if (!PublisherChannel::IsCommon(_core.GetChannel())) return;
    if (_prefs.GetInt(CommonChannelSettingStr, 0) == 1) return;
    _prefs.SetInt(CommonChannelSettingStr, 1);
    // Replaces the balance instead of adding to it: 300 coins become 9999.
    _gameStorage.Coins.SetValue(COINS);
    // A list of five skins is still filled up, one of six is not; owning 0 and 7 adds 1 to 5.
    if (_gameStorage.Skins.Count() <= static_cast<std::size_t>(MAX_SKINS_BEFORE))
        for (int id = 0; id <= LAST_SKIN; ++id)
            if (!_gameStorage.Skins.Contain(id)) _gameStorage.Skins.Add(id);
    Log::Infof("Common channel: a new installation starts with {} coins and the skins 0 to {}.", COINS, LAST_SKIN);
}

}  // namespace cf
