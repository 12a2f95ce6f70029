#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "game/ads/AdvertEvent.h"
#include "game/ads/AdvertTimePause.h"
#include "game/ads/StatisticsEvent.h"
#include "game/flow/UpgradeType.h"
#include "publisher/zl/ADResult.h"

namespace cf {

class GameStorage;
class Scheduler;
class Time;

namespace Zl {
class AdManager;
class CoreManager;
class TjManager;
}  // namespace Zl

// What the advert facade works on. Every reference must outlive the facade.
struct ZLAdsServices {
    Zl::AdManager& Ads;
    Zl::CoreManager& Core;
    Zl::TjManager& Statistics;
    Time& Clocks;                // paused while a full-screen advert is open
    const GameStorage& Storage;  // the level an interstitial is asked for
    // The debug option that switches adverts off (and the banner); empty: never switched off.
    std::function<bool()> DebugNoAds;
};

// The one way the game reaches the Chinese publisher's adverts and statistics: rewarded videos,
// interstitials and the banner by placement, the statistics events, and the store channel tests.
// Callers use the static operations; they act on the facade installed as instance().
//
// Outcomes, as callers rely on them:
// - showRewarded calls back true once after a video was shown to its end, false once after it
//   failed (also when it had nothing to show at open time), and not at all when no video was
//   ready. Screens therefore offer an advert button only after
//   isRewardedAvailableImmediately_event said yes, and keep their other buttons usable.
// - showInterstitial calls back once (when given a callback): with the outcome when an advert
//   opened (and returns true), with false when the back end declines the placement at this
//   level, with true when adverts are switched off (both return false).
// - Adverts are switched off by the debug option, and on the "sucai" and "common" channels: then
//   every request is granted at once, inside the call, and every readiness question says yes.
//
// Game time stands still from the moment an advert opens until its outcome arrives; then the
// time scale that was in force when it opened comes back (AdvertTimePause) and only after that
// the caller's continuation runs.
//
// Lifetime: made once by the composition root and kept for the whole run. The constructor
// installs it as instance(); the destructor puts back whatever was installed before, so tests
// can install their own and nest. Outcomes that arrive after it is gone are dropped, with their
// continuations. A caller whose continuation may outlive the caller guards it itself. Without an
// installed facade the static operations say so in the log and behave as if nothing were ready.
class ZLAdsManager {
public:
    // Placements: what callers name; the value is what the publisher's back end knows.
    static constexpr std::string_view exit_game = "exit_game";                   // interstitial, exit confirmation
    static constexpr std::string_view game_win = "game_win";                     // interstitial, win screen plain collect
    static constexpr std::string_view level_win = "level_win";                   // interstitial, win screen opens
    static constexpr std::string_view game_fail = "game_fail";                   // interstitial, restart after a loss
    static constexpr std::string_view InterWindow = "level_up";                  // interstitial, mid-level
    static constexpr std::string_view Bonus = "mission_rwdx";                    // rewarded, bonuses but Multiply
    static constexpr std::string_view LevelTraits = "game_win";                  // rewarded, not requested
    static constexpr std::string_view Offline = "extra_rwdx";                    // rewarded, offline earnings
    static constexpr std::string_view Restart = "level_fail_rwdx";               // rewarded, restart menu boost
    static constexpr std::string_view Shop = "gift_rwdx";                        // rewarded, skin shop
    static constexpr std::string_view SkinWindow = "skin_rwdx";                  // rewarded, level reward skin
    static constexpr std::string_view Upgrade_PowerStart = "upgrade_dj_rwdx";    // rewarded, upgrade card
    static constexpr std::string_view Upgrade_TroopsGrowth = "level_up_rwdx";    // rewarded, upgrade card
    static constexpr std::string_view Upgrade_PerksFreq = "out_rwdx";            // rewarded, upgrade card
    static constexpr std::string_view Winscreen = "level_win_rwdx";              // rewarded, win multiplier
    static constexpr std::string_view buff_rwdx = "buff_rwdx";                   // rewarded, Multiply bonus
    static constexpr std::string_view BANNER = "banner";                         // the banner's own placement

    static constexpr double BANNER_DELAY = 2.0;  // real seconds from Start to the banner

    explicit ZLAdsManager(ZLAdsServices services);
    ZLAdsManager(const ZLAdsManager&) = delete;
    ZLAdsManager& operator=(const ZLAdsManager&) = delete;
    ~ZLAdsManager();

    // The installed facade, or null.
    static ZLAdsManager* instance();

    // Once, when the game starts: the banner comes BANNER_DELAY real seconds later (on a timer
    // tied to this facade) and the statistics event "app_home_show" is sent. The runtime's
    // frame loop already runs at 60 frames a second.
    void Start(Scheduler& scheduler);

    // Every advert request and its outcome.
    Observable<AdvertEvent> AdvertEvents() const { return _advertEvents.AsObservable(); }
    // Every call made to the statistics manager.
    Observable<StatisticsEvent> StatisticsSent() const { return _statisticsSent.AsObservable(); }
    // Full-screen adverts open now.
    int OpenAdverts() const { return _pause.OpenCount(); }

    // A keyboard test switch (the M key) for the internet state the bridge reports; nothing in
    // this build reads it.
    static inline bool isInternetReady = true;

    static void showRewarded(std::string_view place, std::function<void(bool)> onCloseCallback);
    static bool showInterstitial(std::string_view place, std::function<void(bool)> onCloseCallback = {});
    static bool isRewardedAvailable(std::string_view place);
    // The same question, asked by screens deciding whether to offer an advert button; a yes
    // (from the SDK, not from switched-off adverts) also sends "ad_video_ready".
    static bool isRewardedAvailableImmediately_event(std::string_view place);
    static void showBanner();
    static void hideBanner();
    // Whether every advert counts as granted without being shown.
    static bool AdsSwitchedOff();

    // Statistics. Level numbers count from 1.
    static void OnHome();
    static void OnLoading();
    static void OnLevelStart(int level);
    static void OnLevelWin(int level);
    static void OnLevelFail(int level);
    static void OnSelf_inGame(int level, int complete, int boost, int freeze, int multiply, int poison, int evolve,
                              int double_);
    // Sends nothing for a type without a statistics name.
    static void OnSelf_upgrade(UpgradeType upgradeType, int level);
    static void OnSelf_store(int skin, int unlock_way);
    static void OnShowRewardedVideoBtn(std::string_view tag);

    // Store channels, from the core manager's channel name (PublisherChannel).
    static bool IsVivoChannel();
    static bool IsOppoChannel();
    static bool Is4399Channel();
    static bool IsHuaweiChannel();
    static bool IsMeizuChannel();
    static bool IsXiaoMiChannel();
    static bool IsSucaiChannel();
    static bool IsCommonChannel();
    static bool IsZTGChannel();

private:
    // The installed facade, or null after logging that `operation` found none.
    static ZLAdsManager* Current(std::string_view operation);
    static bool ChannelIs(std::string_view operation, bool (*test)(std::string_view));

    bool SwitchedOff() const;
    bool DebugNoAds() const;
    void ShowRewarded(std::string_view place, std::function<void(bool)> onCloseCallback);
    bool ShowInterstitial(std::string_view place, std::function<void(bool)> onCloseCallback);
    bool IsRewardedReady(std::string_view place) const;
    // Opens `place` with time paused; `onClosed` gets the SDK's outcome after the pause ended.
    void OpenPaused(AdvertKind kind, std::string_view place, std::function<void(Zl::ADResult)> onClosed);
    void ShowBannerNow();
    void Report(AdvertKind kind, std::string_view place, AdvertStep step);

    void Home();

    void SendCustom(const std::string& eventId);
    void SendCustom(const std::string& eventId, const Zl::TjAttributes& attributes);
    void SendLevelStart(int level);
    void SendLevelEnd(bool won, int level);

    ZLAdsServices _services;
    AdvertTimePause _pause;
    Subject<AdvertEvent> _advertEvents;
    Subject<StatisticsEvent> _statisticsSent;
    ZLAdsManager* _previous;
    Lifetime _lifetime;
};

}  // namespace cf
