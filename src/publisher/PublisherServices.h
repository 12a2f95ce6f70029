#pragma once

#include <memory>
#include <vector>

#include "publisher/PellHub.h"
#include "publisher/PlatformHooks.h"
#include "publisher/PublisherSettings.h"
#include "publisher/local/IAdProvider.h"
#include "publisher/local/LocalAdManager.h"
#include "publisher/zl/AdManager.h"
#include "publisher/zl/CoreManager.h"
#include "publisher/zl/PayManager.h"
#include "publisher/zl/ToolManager.h"
#include "publisher/zl/TjManager.h"

namespace cf {

class DeferredCalls;
class EventJournal;
class LocalStore;
class LocalPellHub;
class LocalCoreManager;
class LocalTjManager;
class LocalPayManager;
class LocalToolManager;

// The publisher services of this build. The composition root makes one from the command-line
// settings and keeps it for the whole run; the game gets references to the interfaces, which stay
// valid as long as this object. Nothing here is global.
//
// Made in this order: content/publisher.json and the remote configuration are read, then the
// event journal, the ad provider, the store, PellHub and the Zl managers are built.
//
// Update() is to be called once per frame from a per-frame callback with the frame's real
// (unscaled) seconds. It is the only place where callbacks and events are delivered, in this
// order: the answers held back since the last update (PellHub's initialisation first of all, then
// store answers and adverts that were not ready), advert outcomes from the provider, native
// adverts that became available.
class PublisherServices {
public:
    PublisherServices(const PublisherSettings& settings, PlatformHooks hooks);
    PublisherServices(const PublisherServices&) = delete;
    PublisherServices& operator=(const PublisherServices&) = delete;
    ~PublisherServices();

    PellHub& Hub();
    Zl::AdManager& Ads();
    Zl::CoreManager& Core();
    Zl::TjManager& Statistics();
    Zl::PayManager& Pay();
    Zl::ToolManager& Tools();

    // Where the window's overlay attaches to show adverts.
    IAdProvider& AdProvider() { return *_adProvider; }
    // Where the window's purchase confirmation attaches.
    LocalStore& Store();
    // The banner and native adverts to draw.
    std::vector<DisplayAd> DisplayAds() const;

    void Update(double unscaledDeltaSeconds);

private:
    std::unique_ptr<DeferredCalls> _deferred;
    std::unique_ptr<EventJournal> _journal;
    std::unique_ptr<IAdProvider> _adProvider;
    std::unique_ptr<LocalStore> _store;
    std::unique_ptr<LocalPellHub> _hub;
    std::unique_ptr<LocalAdManager> _ads;
    std::unique_ptr<LocalCoreManager> _core;
    std::unique_ptr<LocalTjManager> _statistics;
    std::unique_ptr<LocalPayManager> _pay;
    std::unique_ptr<LocalToolManager> _tools;
};

}  // namespace cf
