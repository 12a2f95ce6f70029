#pragma once

#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/PublisherDoubles.h"
#include "game/ads/ZLAdsManager.h"
#include "game/flow/GameStorage.h"

namespace cf::testing {

// An installed advert facade over the scripted ad manager, with a loaded storage and a clock
// the test drives. Installed for as long as it lives.
struct ScriptedFacade {
    ScriptedFacade() { storage.Load(prefs); }

    PrefsStore prefs = PrefsStore::InMemory();
    GameStorage storage;
    Time time;
    ScriptedAdManager ads;
    FakeCoreManager core;
    RecordingTjManager statistics;
    bool debugNoAds = false;
    ZLAdsManager facade{{ads, core, statistics, time, storage, [this] { return debugNoAds; }}};
};

}  // namespace cf::testing
