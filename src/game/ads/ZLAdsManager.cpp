/*
 * Serves advert requests and channel questions: the static operations look up the installed facade
 * and forward to its private members, which ask the publisher's managers. A full-screen request
 * first reports Requested, then either ends at once as SwitchedOff, NotReady or Declined, or goes
 * through OpenPaused, whose callback reports Shown or Failed. Facades form a stack linked by
 * _previous, with g_installed at the top. The banner timer and the SDK callbacks capture the
 * facade itself and rely on _lifetime to stop them once it is gone.
 */
#include "game/ads/ZLAdsManager.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/loop/Scheduler.h"
#include "game/ads/PublisherChannel.h"
#include "game/flow/GameStorage.h"
#include "publisher/zl/AdManager.h"
#include "publisher/zl/CoreManager.h"

namespace cf {

namespace {

ZLAdsManager* g_installed = nullptr;

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// _pause is built from the member _services, not from the moved-from parameter, so _services must
// stay declared before _pause. _previous reads g_installed before the body overwrites it.
ZLAdsManager::ZLAdsManager(ZLAdsServices services)
    : _services(std::move(services)), _pause(_services.Clocks), _previous(g_installed) {
    g_installed = this;
}

ZLAdsManager::~ZLAdsManager() {
    // Comes first, so that the banner timer and the tokens held by pending advert callbacks are
    // dead before the members they use are destroyed.
    _lifetime.End();
    if (g_installed == this) {
        g_installed = _previous;
        return;
    }
    // Destroyed while a later facade is installed: take this one out of the chain of facades
    // to put back, so none of them can put a destroyed one back.
    for (ZLAdsManager* later = g_installed; later != nullptr; later = later->_previous) {
        // With A, B and C installed in that order, destroying B finds C pointing at B and makes it
        // point at A; when C goes later, A is put back.
        if (later->_previous == this) {
            later->_previous = _previous;
            return;
        }
    }
}

ZLAdsManager* ZLAdsManager::instance() { return g_installed; }

ZLAdsManager* ZLAdsManager::Current(std::string_view operation) {
    if (g_installed == nullptr) Log::Errorf("ZLAdsManager.{}: no advert facade is installed; nothing is done", operation);
    return g_installed;
}

void ZLAdsManager::Start(Scheduler& scheduler) {
    // The callback captures this, so tying the timer to _lifetime is what keeps it from firing on
    // a destroyed facade. The unscaled clock keeps counting while an advert holds game time still.
    scheduler.After(Clock::Unscaled, BANNER_DELAY, [this] { ShowBannerNow(); }).AddTo(_lifetime);
    Home();
}

void ZLAdsManager::showRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
    // Without a facade the callback is dropped uncalled, just as when no video is ready;
    // showInterstitial answers false in that case instead.
    if (auto* facade = Current("showRewarded")) facade->ShowRewarded(place, std::move(onCloseCallback));
}

bool ZLAdsManager::showInterstitial(std::string_view place, std::function<void(bool)> onCloseCallback) {
    if (auto* facade = Current("showInterstitial")) return facade->ShowInterstitial(place, std::move(onCloseCallback));
    if (onCloseCallback) onCloseCallback(false);
    return false;
}

bool ZLAdsManager::isRewardedAvailable(std::string_view place) {
    auto* facade = Current("isRewardedAvailable");
    return facade != nullptr && facade->IsRewardedReady(place);
}

bool ZLAdsManager::isRewardedAvailableImmediately_event(std::string_view place) {
    auto* facade = Current("isRewardedAvailableImmediately_event");
    if (facade == nullptr) return false;
    // Asked before IsRewardedReady, which also says yes when adverts are switched off; without
    // this early return "ad_video_ready" would be sent for a video the SDK never reported ready.
    if (facade->SwitchedOff()) return true;
    const bool ready = facade->IsRewardedReady(place);
    if (ready) facade->SendCustom("ad_video_ready", {{"ad_pos", std::string(place)}});
    return ready;
}

void ZLAdsManager::showBanner() {
    if (auto* facade = Current("showBanner")) facade->ShowBannerNow();
}

void ZLAdsManager::hideBanner() {
    if (auto* facade = Current("hideBanner")) facade->_services.Ads.CloseAd(std::string(BANNER));
}

bool ZLAdsManager::AdsSwitchedOff() {
    auto* facade = Current("AdsSwitchedOff");
    return facade != nullptr && facade->SwitchedOff();
}

bool ZLAdsManager::SwitchedOff() const {
    // Evaluated again for each question rather than stored, so a change of the debug option takes
    // effect with the next request.
    return DebugNoAds() || PublisherChannel::SwitchesAdsOff(_services.Core.GetChannel());
}

// Calling an empty std::function throws, hence the test before the call.
bool ZLAdsManager::DebugNoAds() const { return _services.DebugNoAds && _services.DebugNoAds(); }

void ZLAdsManager::ShowRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
    Report(AdvertKind::Rewarded, place, AdvertStep::Requested);
    if (SwitchedOff()) {
        Report(AdvertKind::Rewarded, place, AdvertStep::SwitchedOff);
        if (onCloseCallback) onCloseCallback(true);
        return;
    }
    // Asked again although screens ask before offering the button, because the SDK's answer can
    // change between the two moments.
    if (!IsRewardedReady(place)) {
        Log::Info("准备打开视频 视频没有准备好" + std::string(place));
        Report(AdvertKind::Rewarded, place, AdvertStep::NotReady);
        return;
    }
    Log::Info("准备打开视频" + std::string(place));
    // The callback can run long after this call has returned, so it owns a copy of the placement;
    // a captured string_view could dangle by then.
    OpenPaused(AdvertKind::Rewarded, place, [this, name = std::string(place), onCloseCallback = std::move(onCloseCallback)](Zl::ADResult result) {
        const bool shown = result == Zl::ADResult::Success;
        Log::Info(std::string("打开视频") + (shown ? "成功" : "失败"));
        Report(AdvertKind::Rewarded, name, shown ? AdvertStep::Shown : AdvertStep::Failed);
        if (onCloseCallback) onCloseCallback(shown);
    });
}

bool ZLAdsManager::ShowInterstitial(std::string_view place, std::function<void(bool)> onCloseCallback) {
    Report(AdvertKind::Interstitial, place, AdvertStep::Requested);
    if (SwitchedOff()) {
        Report(AdvertKind::Interstitial, place, AdvertStep::SwitchedOff);
        if (onCloseCallback) onCloseCallback(true);
        return false;
    }
    // The back end is asked about the stored index plus one: index 4 becomes level 5. The
    // saturating addition leaves the largest int unchanged instead of overflowing.
    const int level = SaturatingAdd(_services.Storage.LevelIndex.Value(), 1);
    if (!_services.Ads.IsAdBeOpenInLevel(std::string(place), level)) {
        Report(AdvertKind::Interstitial, place, AdvertStep::Declined);
        if (onCloseCallback) onCloseCallback(false);
        return false;
    }
    OpenPaused(AdvertKind::Interstitial, place, [this, name = std::string(place), onCloseCallback = std::move(onCloseCallback)](Zl::ADResult result) {
        const bool shown = result == Zl::ADResult::Success;
        Report(AdvertKind::Interstitial, name, shown ? AdvertStep::Shown : AdvertStep::Failed);
        if (onCloseCallback) onCloseCallback(shown);
    });
    // True means only that an advert was asked to open. Whether it was shown arrives through the
    // callback, which has already run by now if the SDK answered inside OpenAd.
    return true;
}

bool ZLAdsManager::IsRewardedReady(std::string_view place) const {
    if (SwitchedOff()) return true;
    const bool ready = _services.Ads.IsAdReady(std::string(place));
    Log::Info("广告是否准备好：" + std::string(place) + "," + BoolText(ready));
    return ready;
}

void ZLAdsManager::OpenPaused(AdvertKind kind, std::string_view place, std::function<void(Zl::ADResult)> onClosed) {
    // Must precede OpenAd: an outcome delivered inside that call would otherwise end the pause
    // before it had begun.
    _pause.Opened();
    // Held by pointer because std::function may copy its target; all copies of the callback then
    // share one flag.
    auto answered = std::make_shared<bool>(false);
    _services.Ads.OpenAd(std::string(place), [this, token = _lifetime.Token(), answered, kind, onClosed = std::move(onClosed)](
                                                 Zl::ADResult result, const Zl::ADParam& param) {
        // Has to be the first test, as _pause and the continuations below belong to a facade that
        // may no longer exist.
        if (!token.IsAlive()) return;
        // A second outcome would end the pause twice, upsetting the count of open adverts, and
        // would run the caller's continuation twice.
        if (*answered) {
            Log::Warningf("The {} advert '{}' reported a second outcome ({}); it is ignored", ToString(kind), param.Name,
                          Zl::ToString(result));
            return;
        }
        *answered = true;
        // Ends the pause before the continuation, so the caller's code runs with its time scale
        // back and may itself open another advert.
        _pause.Closed();
        onClosed(result);
    });
}

// Consults only the debug option, so the channels that switch adverts off still request the
// banner. It passes no callback, leaves game time running and reports no AdvertEvent.
void ZLAdsManager::ShowBannerNow() {
    if (DebugNoAds()) return;
    _services.Ads.OpenAd(std::string(BANNER), nullptr);
}

void ZLAdsManager::Report(AdvertKind kind, std::string_view place, AdvertStep step) {
    _advertEvents.OnNext(AdvertEvent{kind, std::string(place), step});
}

// Without a facade the answer is false for each test, IsZTGChannel included, even though
// PublisherChannel::IsZTG accepts any name it does not list.
bool ZLAdsManager::ChannelIs(std::string_view operation, bool (*test)(std::string_view)) {
    auto* facade = Current(operation);
    return facade != nullptr && test(facade->_services.Core.GetChannel());
}

bool ZLAdsManager::IsVivoChannel() { return ChannelIs("IsVivoChannel", PublisherChannel::IsVivo); }
bool ZLAdsManager::IsOppoChannel() { return ChannelIs("IsOppoChannel", PublisherChannel::IsOppo); }
bool ZLAdsManager::Is4399Channel() { return ChannelIs("Is4399Channel", PublisherChannel::Is4399); }
bool ZLAdsManager::IsHuaweiChannel() { return ChannelIs("IsHuaweiChannel", PublisherChannel::IsHuawei); }
bool ZLAdsManager::IsMeizuChannel() { return ChannelIs("IsMeizuChannel", PublisherChannel::IsMeizu); }
bool ZLAdsManager::IsXiaoMiChannel() { return ChannelIs("IsXiaoMiChannel", PublisherChannel::IsXiaoMi); }
bool ZLAdsManager::IsSucaiChannel() { return ChannelIs("IsSucaiChannel", PublisherChannel::IsSucai); }
bool ZLAdsManager::IsCommonChannel() { return ChannelIs("IsCommonChannel", PublisherChannel::IsCommon); }
bool ZLAdsManager::IsZTGChannel() { return ChannelIs("IsZTGChannel", PublisherChannel::IsZTG); }

}  // namespace cf
