/*
 * Builds the publisher services from the settings, hands them out as interfaces and drives them
 * once per frame. The constructor loads the content, then makes the call queue and the ad
 * provider, which the store, hub and ad manager are given by reference. Answers posted to the
 * queue and outcomes from the provider reach the game through Update, so nothing moves on between
 * two calls of it.
 */
#include "publisher/PublisherServices.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "publisher/local/DeferredCalls.h"
#include "publisher/local/EventJournal.h"
#include "publisher/local/LocalCoreManager.h"
#include "publisher/local/LocalPayManager.h"
#include "publisher/local/LocalPellHub.h"
#include "publisher/local/LocalStore.h"
#include "publisher/local/LocalTjManager.h"
#include "publisher/local/LocalToolManager.h"
#include "publisher/local/NoAdProvider.h"
#include "publisher/local/PublisherContent.h"
#include "publisher/local/RemoteConfig.h"
#include "publisher/local/SimulatedAdProvider.h"

namespace cf {

namespace {

PublisherContent LoadContent(const std::string& contentDir) {
    const std::string path = (std::filesystem::path(contentDir) / PublisherContent::FILE_NAME).string();
    std::vector<std::string> problems;
    PublisherContent content = PublisherContent::Load(path, problems);
    // Problems in the content are logged and do not stop the start; whatever Load returned is
    // used.
    for (const auto& problem : problems) Log::Error(problem);
    return content;
}

std::unique_ptr<IAdProvider> MakeAdProvider(const PublisherSettings& settings) {
    if (settings.Ads == AdsMode::None) return std::make_unique<NoAdProvider>();
    return std::make_unique<SimulatedAdProvider>(settings.SimulatedAds);
}

}  // namespace

PublisherServices::PublisherServices(const PublisherSettings& settings, PlatformHooks hooks) {
    PublisherContent content = LoadContent(settings.ContentDir);
    RemoteConfig remote = settings.RemoteConfigPath.empty() ? RemoteConfig() : RemoteConfig::FromFile(settings.RemoteConfigPath);

    // The ad manager keeps references to this queue and to the provider, so both must be made
    // before it. The header declares the members in the same order, so destruction runs in reverse
    // and the users go before what they refer to.
    _deferred = std::make_unique<DeferredCalls>();
    _journal = settings.AnalyticsPath.empty() ? std::make_unique<EventJournal>()
                                              : std::make_unique<EventJournal>(settings.AnalyticsPath);
    _adProvider = MakeAdProvider(settings);
    _store = std::make_unique<LocalStore>(content.Products, *_deferred, settings.Store, settings.PurchasesPath);
    _hub = std::make_unique<LocalPellHub>(std::move(remote), *_adProvider, *_store, *_journal, *_deferred);
    _ads = std::make_unique<LocalAdManager>(*_adProvider, *_deferred, content.Interstitials);
    _core = std::make_unique<LocalCoreManager>(settings.Channel, content, hooks.OpenUrl);
    // Gives the statistics manager a way to reset the ad manager's interstitial count. The raw
    // pointer holds because _ads is made before _statistics and destroyed after it.
    _statistics = std::make_unique<LocalTjManager>(*_journal, [ads = _ads.get()] { ads->LevelStarted(); });
    _pay = std::make_unique<LocalPayManager>(content.MoreGamesUrl, hooks.OpenUrl, hooks.Quit);
    // Quit is moved away here, so the pay manager must have taken its copy first.
    _tools = std::make_unique<LocalToolManager>(std::move(hooks.Quit), std::move(hooks.Vibrate));
    Log::Infof("Publisher services: channel \"{}\", adverts {}, store {}.", settings.Channel, _adProvider->Name(),
               _store->Name());
}

PublisherServices::~PublisherServices() = default;

PellHub& PublisherServices::Hub() { return *_hub; }
Zl::AdManager& PublisherServices::Ads() { return *_ads; }
Zl::CoreManager& PublisherServices::Core() { return *_core; }
Zl::TjManager& PublisherServices::Statistics() { return *_statistics; }
Zl::PayManager& PublisherServices::Pay() { return *_pay; }
Zl::ToolManager& PublisherServices::Tools() { return *_tools; }
LocalStore& PublisherServices::Store() { return *_store; }

std::vector<DisplayAd> PublisherServices::DisplayAds() const {
    return _ads->Displays();
}

void PublisherServices::Update(double unscaledDeltaSeconds) {
    // A call posted during the provider's update below, such as a NotReady answer to an advert
    // opened from an outcome callback, waits for the next frame.
    _deferred->RunPending();
    _adProvider->Update(unscaledDeltaSeconds);
    _ads->Update(unscaledDeltaSeconds);
}

}  // namespace cf
