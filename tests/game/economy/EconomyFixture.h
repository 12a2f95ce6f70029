#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/EconomyContent.h"
#include "game/economy/EconomyScreensBuilder.h"
#include "game/fixtures/HudFixture.h"
#include "game/units/RestartFactor.h"
#include "game/units/RestartGrowFactorConfig.h"
#include "publisher/PublisherServices.h"
#include "publisher/zl/AdManager.h"
#include "publisher/zl/TjManager.h"

namespace cf::testing {

// The publisher's ad manager as the tests drive it: rewarded videos are ready or not as told,
// and an opened one stays open until the test finishes it. Interstitials are declined unless
// told otherwise, so they are asked for without opening.
class FakeAdManager final : public Zl::AdManager {
public:
    bool RewardedReady = true;
    bool InterstitialsOpen = false;

    void OpenAd(const std::string& name, Zl::AdCallback callback) override {
        Opened.push_back(name);
        _pending.push_back({name, std::move(callback)});
    }
    void CloseAd(const std::string&) override {}
    bool IsAdReady(const std::string&) const override { return RewardedReady; }
    bool IsAdBeOpenInLevel(const std::string&, int) const override { return InterstitialsOpen; }
    void OpenYsAd(const Zl::ScreenRect&, const std::string&) override {}
    void OpenYsAdWhenReady(const Zl::ScreenRect&, const std::string&) override {}

    bool HasOpenAd() const { return !_pending.empty(); }
    // Ends the advert opened first with `result`.
    void Finish(Zl::ADResult result) {
        ASSERT_FALSE(_pending.empty()) << "no advert is open";
        auto [name, callback] = std::move(_pending.front());
        _pending.erase(_pending.begin());
        if (callback) callback(result, Zl::ADParam{name});
    }

    std::vector<std::string> Opened;

private:
    struct Pending {
        std::string Name;
        Zl::AdCallback Callback;
    };
    std::vector<Pending> _pending;
};

class SilentStatistics final : public Zl::TjManager {
public:
    void TJCustomEvent(const std::string&) override {}
    void TJCustomEvent(const std::string&, const Zl::TjAttributes&) override {}
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&, const std::string&) override {}
    void FailLevel(const std::string&, const std::string&) override {}
};

// The interface world of the HUD's tests with the level-end screens built on it: the advert
// facade over the fake ad manager, the level analytics, the restart counter, a coin counter to
// fly to, and a UTC clock the test sets. Everything the facade and the analytics send is
// recorded.
class EconomyWorld : public HudWorld {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit EconomyWorld(Language language = Language::English) : HudWorld(language) {
        advertEvents = facade.AdvertEvents().Subscribe([this](const AdvertEvent& e) { adverts.push_back(e); });
        statisticsEvents =
            facade.StatisticsSent().Subscribe([this](const StatisticsEvent& e) { statistics.push_back(e); });
        analyticsEvents = analytic.Sent().Subscribe([this](const AnalyticsEvent& e) { analyticsSent.push_back(e); });
    }

    EconomyScreens BuildScreens(SceneObject* playLayer = nullptr, SceneObject* windowsLayer = nullptr,
                                const UiRect* coinCounter = nullptr) {
        if (!coinCounter) {
            SceneObject& counter = scene.CreateObject("CoinCounter", &canvasObject);
            UiRect::On(counter).Place({1.0f, 1.0f}, {60.0f, 60.0f}, {-80.0f, -78.0f});
            coinCounter = &UiRect::On(counter);
        }
        const EconomyDependencies dependencies{
            services, time, settings, economy, colors, storage, restartFactor, analytic, ads, *coinCounter, [this] {
                return utcNow;
            }};
        return EconomyScreensBuilder::Build(playLayer ? *playLayer : canvasObject,
                                            windowsLayer ? *windowsLayer : canvasObject, dependencies);
    }

    // Statistics events "self_inGame" sent so far, as their "double_" attribute.
    std::vector<std::string> InGameDoubles() const {
        std::vector<std::string> doubles;
        for (const StatisticsEvent& e : statistics) {
            if (e.EventId != "self_inGame") continue;
            for (const auto& [key, value] : e.Attributes)
                if (key == "double_") doubles.push_back(value);
        }
        return doubles;
    }
    int Requests(AdvertKind kind, std::string_view place) const {
        return static_cast<int>(std::count_if(adverts.begin(), adverts.end(), [&](const AdvertEvent& e) {
            return e.Kind == kind && e.Place == place && e.Step == AdvertStep::Requested;
        }));
    }
    bool SentDesign(const std::string& name) const {
        return std::any_of(analyticsSent.begin(), analyticsSent.end(), [&](const AnalyticsEvent& e) {
            return e.Kind == AnalyticsEventKind::Design && e.Name == name;
        });
    }

    TimePoint utcNow = TimePoint{} + std::chrono::hours(24 * 365 * 55);
    EconomySettings economy;
    FakeAdManager adManager;
    SilentStatistics tj;
    ZLAdsManager facade{ZLAdsServices{adManager, core, tj, time, storage, {}}};
    PublisherServices publisher{PublisherSettings{.Ads = AdsMode::None, .ContentDir = ContentDir().string()},
                                PlatformHooks{}};
    LevelAnalytic analytic{publisher.Hub(), storage, time};
    RestartGrowFactorConfig restartTable{{{1, 1.2f}, {2, 1.5f}, {3, 2.0f}}};
    RestartFactor restartFactor{restartTable, storage};

    std::vector<AdvertEvent> adverts;
    std::vector<StatisticsEvent> statistics;
    std::vector<AnalyticsEvent> analyticsSent;

private:
    Disposable advertEvents;
    Disposable statisticsEvents;
    Disposable analyticsEvents;
};

struct EconomyTest : ::testing::Test, EconomyWorld {};

}  // namespace cf::testing
